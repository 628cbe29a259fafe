// What the fuzz targets share: a property check that stops the run with the input that broke it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// Stops the run when a property does not hold; libFuzzer keeps the input as a finding.
inline void require(bool holds, const char *property, std::string_view detail = {})
{
    if (holds) {
        return;
    }
    std::fprintf(stderr, "property broken: %s\n", property);
    if (!detail.empty()) {
        std::fprintf(stderr, "  with: ");
        for (const char c : detail) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
                std::fputc(byte, stderr);
            } else {
                std::fprintf(stderr, "\\x%02x", byte);
            }
        }
        std::fputc('\n', stderr);
    }
    std::abort();
}

inline void require(bool holds, const char *property, const QString &detail)
{
    if (holds) {
        return;
    }
    const QByteArray bytes = detail.toUtf8();
    require(false, property, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace fuzz
