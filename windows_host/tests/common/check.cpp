/*
 * Reports failed checks on standard error and counts them. Check and the header's Equal both end
 * in Fail, which alone raises the count and prints.
 */
#include "check.h"

#include <cstdio>

namespace zelvano::testing {

bool Checker::Check(bool condition, std::string_view what, std::source_location where)
{
    if (!condition) {
        Fail(std::string(what), where);
    }
    return condition;
}

void Checker::Fail(const std::string &message, std::source_location where)
{
    ++m_failures;
    std::string file = where.file_name();
    const std::size_t slash = file.find_last_of("/\\");
    file = slash == std::string::npos ? file : file.substr(slash + 1);
    std::fprintf(stderr, "FAIL %s:%u [%s] %s\n", file.c_str(), static_cast<unsigned>(where.line()), m_section.c_str(),
                 message.c_str());
    // The key joins section and context, so the context appears at a section's first failure and
    // again once either has changed.
    if (!m_context.empty() && m_contextShownFor != m_section + m_context) {
        m_contextShownFor = m_section + m_context;
        std::fprintf(stderr, "---- context of [%s]\n%s---- end of context\n", m_section.c_str(), m_context.c_str());
    }
}

} // namespace zelvano::testing
