#include "locale/spoken_text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString SpokenText::of(const QString &shown)
{
    if (!shown.contains(QChar(0x00B7)))
        return shown;
    // Spaces only, not line breaks: a separator at a line's edge leaves the line break where it was.
    static const QRegularExpression atEdge(
        u"^[ \\t\\x{00A0}]*\\x{00B7}[ \\t\\x{00A0}]*|[ \\t\\x{00A0}]*\\x{00B7}[ \\t\\x{00A0}]*$"_s,
        QRegularExpression::MultilineOption);
    static const QRegularExpression between(u"[ \\t\\x{00A0}]*\\x{00B7}[ \\t\\x{00A0}]*"_s);
    QString spoken = shown;
    spoken.replace(atEdge, QString());
    spoken.replace(between, u", "_s);
    return spoken;
}
