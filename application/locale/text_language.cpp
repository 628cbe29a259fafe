#include "locale/text_language.h"

#include <QLocale>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class LanguageTaggedText : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // One run over the whole text; an offset past it has none. Qt 6.4 counts no characters in a text it has
        // made no document for: the shown text's length then.
        const int length = std::max(characterCount(), int(object()->property("text").toString().size()));
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = offset;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        const QLocale shown;
        return TextLanguage::attributes(shown.language() == QLocale::C ? QString() : shown.bcp47Name());
    }
};

} // namespace

void TextLanguage::install()
{
    QAccessible::removeFactory(&TextLanguage::create);
    QAccessible::installFactory(&TextLanguage::create);
}

QAccessibleInterface *TextLanguage::create(const QString & /*className*/, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    // The items Qt Quick makes an accessible for: those with an Accessible attached property.
    if (item == nullptr || !object->inherits("QQuickText") || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new LanguageTaggedText(item);
}

QString TextLanguage::attributes(const QString &bcp47)
{
    return bcp47.isEmpty() ? QString() : u"language:"_s + bcp47 + u';';
}
