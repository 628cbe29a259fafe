#include "app/shared/screens.h"

#include "logging.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

using namespace Qt::StringLiterals;

Screens::Screens(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{}

int Screens::startIndex(int requested)
{
    return contains(requested) ? requested : 0;
}

QString Screens::iconFamily(const ScreenEntry &entry)
{
    return entry.outlinedIcon ? u"Material Icons Outlined"_s : u"Material Icons"_s;
}

QString Screens::iconGlyph(const ScreenEntry &entry)
{
    return QString::fromUcs4(&entry.iconCodePoint, 1);
}

QString Screens::pageTypeName(Shell shell, int index)
{
    if (!contains(index))
        return {};
    const ScreenEntry &entry = table[index];
    switch (shell) {
    case Shell::Ios:
        return QString::fromLatin1(entry.iosPage);
    case Shell::MacOS:
        return QString::fromLatin1(entry.macPage);
    case Shell::Material:
        break;
    }
    return QString::fromLatin1(entry.typeName);
}

QByteArray Screens::pageDocument(Shell shell, int index)
{
    if (!contains(index))
        return {};
    const ScreenEntry &entry = table[index];
    const QByteArray screen = QByteArray(entry.typeName);
    // The document's file name gives its root the page's type name; only the Apple shells wrap the screen.
    switch (shell) {
    case Shell::Ios:
        return "import Zelvano\n\nIosPage {\n    objectName: \"" + QByteArray(entry.iosPage) + "\"\n\n    " + screen +
               " {\n        anchors.fill: parent\n    }\n}\n";
    case Shell::MacOS:
        return "import Zelvano\n\nMacPage {\n    objectName: \"" + QByteArray(entry.macPage) + "\"\n    titleKey: \"" +
               QByteArray(entry.labelKey) + "\"\n\n    " + screen + " {\n        anchors.fill: parent\n    }\n}\n";
    case Shell::Material:
        break;
    }
    return "import Zelvano\n\n" + screen + " {}\n";
}

QQmlComponent *Screens::page(Shell shell, int index)
{
    const auto shellIndex = std::size_t(shell);
    if (!contains(index) || shellIndex >= m_pages.size())
        return nullptr;
    QQmlComponent *&component = m_pages[shellIndex][std::size_t(index)];
    if (!component) {
        component = new QQmlComponent(m_engine, this);
        // A folder of its own, so that the page's name never meets the module's types of that name.
        component->setData(pageDocument(shell, index),
                           QUrl(u"qrc:/qt/qml/Zelvano/shell_pages/"_s + pageTypeName(shell, index) + u".qml"_s));
        if (component->isError())
            qCWarning(lcStartup).noquote()
                << "The page" << pageTypeName(shell, index) << "did not load:" << component->errorString();
    }
    return component;
}
