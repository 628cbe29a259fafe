// A small checking harness for the Windows host's tests, the Windows driver and the native unit tests alike:
// checks report where and what failed and let the case go on, so one run shows every failure.
#pragma once

#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zelvano::testing {

template<class T> std::string Show(const T &value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

inline std::string Show(const std::string &value)
{
    return '"' + value + '"';
}

inline std::string Show(const char *value)
{
    return Show(std::string(value));
}

template<class T> std::string Show(const std::vector<T> &values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i ? ", " : "") + Show(values[i]);
    }
    return text + "]";
}

// Counts and reports the failed checks of one test case; Section names the row of a table being checked.
class Checker {
public:
    bool Check(bool condition, std::string_view what, std::source_location where = std::source_location::current());

    template<class Actual, class Expected>
    bool Equal(const Actual &actual, const Expected &expected, std::string_view what,
               std::source_location where = std::source_location::current())
    {
        if (actual == expected) {
            return true;
        }
        Fail(std::string(what) + ": got " + Show(actual) + ", expected " + Show(expected), where);
        return false;
    }

    void Fail(const std::string &message, std::source_location where = std::source_location::current());
    // Shown with every failure until the next Section.
    void Section(std::string name) { m_section = std::move(name); }
    // Printed once if the case fails (the log of the run being checked, say).
    void AttachContext(std::string context) { m_context = std::move(context); }
    [[nodiscard]] int Failures() const { return m_failures; }

private:
    int m_failures = 0;
    std::string m_section;
    std::string m_context;
    std::string m_contextShownFor;
};

} // namespace zelvano::testing
