#include "start_sequence.h"

#include "logging.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

using namespace Qt::StringLiterals;

const QUrl StartSequence::splashUrl(u"qrc:/qt/qml/Zelvano/RunSplash.qml"_s);
const QUrl StartSequence::rootUrl(u"qrc:/qt/qml/Zelvano/AppRoot.qml"_s);

/// Makes the application root between the window's frames and says when it is there.
class RootIncubator : public QQmlIncubator {
public:
    explicit RootIncubator(std::function<void(QObject *, const QString &)> done)
        : QQmlIncubator(Asynchronous)
        , m_done(std::move(done))
    {}

protected:
    void statusChanged(Status status) override
    {
        if (status == Ready || status == Error) {
            QString reasons;
            for (const QQmlError &error : errors())
                reasons += error.toString() + u'\n';
            m_done(status == Ready ? object() : nullptr, reasons.trimmed());
        }
    }

private:
    std::function<void(QObject *, const QString &)> m_done;
};

StartSequence::StartSequence(QQmlEngine &engine, QQuickItem &content, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_content(content)
{
    const auto fitAll = [this] {
        for (QQuickItem *item : m_content.childItems())
            fill(*item);
    };
    connect(&m_content, &QQuickItem::widthChanged, this, fitAll);
    connect(&m_content, &QQuickItem::heightChanged, this, fitAll);
}

StartSequence::~StartSequence()
{
    // An incubation still under way goes with the sequence: its object was never handed out.
    m_incubator.reset();
}

void StartSequence::fill(QQuickItem &item)
{
    // Only what lies directly in the content: the splash, once the root has taken it, is the root's to place.
    if (item.parentItem() == &m_content)
        item.setSize(m_content.size());
}

bool StartSequence::showSplash()
{
    QQmlComponent component(&m_engine, splashUrl);
    auto *splash = qobject_cast<QQuickItem *>(component.create());
    if (!splash) {
        qCCritical(lcStartup).noquote() << "The splash screen did not load:" << component.errorString();
        return false;
    }
    m_splash = splash;
    QQmlEngine::setObjectOwnership(splash, QQmlEngine::CppOwnership);
    splash->setParent(&m_content);
    splash->setParentItem(&m_content);
    fill(*splash);
    connect(splash, SIGNAL(handOverDue()), this, SLOT(handOverDue()));
    // The root keeps the splash until the app starter has slid over it, then lets it go hidden: its work is done.
    connect(splash, &QQuickItem::visibleChanged, this, [this] {
        if (m_handedOver && m_splash && !m_splash->isVisible())
            m_splash->deleteLater();
    });
    return true;
}

void StartSequence::makeRoot()
{
    if (m_root || m_rootComponent)
        return;
    emit rootWanted();
    // Compiled on the QML loader thread: the Material style and its plugins load there, not between two frames.
    m_rootComponent = new QQmlComponent(&m_engine, rootUrl, QQmlComponent::Asynchronous, this);
    if (m_rootComponent->isLoading())
        connect(m_rootComponent, &QQmlComponent::statusChanged, this, [this] {
            if (!m_rootComponent->isLoading())
                incubateRoot();
        });
    else
        incubateRoot();
}

QVariantMap StartSequence::initialRootProperties() const
{
    // The window's size from the start: what the root makes ahead (the app starter, its shell and the themes) is laid
    // out for it, not for nothing.
    return {{u"splash"_s, QVariant::fromValue<QObject *>(m_splash.get())},
            {u"width"_s, m_content.width()},
            {u"height"_s, m_content.height()}};
}

void StartSequence::incubateRoot()
{
    if (m_root || m_incubator)
        return;
    if (!m_rootComponent->isReady()) {
        placeRoot(nullptr, m_rootComponent->errorString());
        return;
    }
    m_incubator = std::make_unique<RootIncubator>([this](QObject *made, const QString &errors) {
        // Reported from inside the incubator, which must not go meanwhile.
        QMetaObject::invokeMethod(
            this, [this, made, errors] { placeRoot(made, errors); }, Qt::QueuedConnection);
    });
    m_incubator->setInitialProperties(initialRootProperties());
    m_rootComponent->create(*m_incubator);
}

void StartSequence::finishRootNow()
{
    if (m_incubator) {
        if (m_incubator->isLoading())
            m_incubator->forceCompletion();
        QObject *made = m_incubator->isReady() ? m_incubator->object() : nullptr;
        placeRoot(made, made ? QString() : m_incubator->errors().value(0).toString());
        return;
    }
    // Still being compiled, or not yet asked for: a component of the same file waits for that and makes the root now.
    if (!m_rootComponent)
        emit rootWanted();
    QQmlComponent component(&m_engine, rootUrl);
    QObject *made =
        component.isReady()
            ? component.createWithInitialProperties({{u"splash"_s, QVariant::fromValue<QObject *>(m_splash.get())}})
            : nullptr;
    placeRoot(made, component.errorString());
}

void StartSequence::placeRoot(QObject *made, const QString &errors)
{
    if (m_root) {
        // Made twice (the hand-over came while the incubator had already finished): the first one stays.
        if (made != m_root)
            delete made;
        return;
    }
    auto *root = qobject_cast<QQuickItem *>(made);
    if (!root) {
        // Without its root the app can show nothing but the splash: fail at once, and loudly.
        delete made;
        qCCritical(lcStartup).noquote() << "The application root did not load:" << errors;
        QCoreApplication::exit(1);
        return;
    }
    m_root = root;
    // The content owns what it shows, and goes before the window and the QML engine, as the view's root does.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    root->setParent(&m_content);
    root->setParentItem(&m_content);
    fill(*root);
    if (m_handedOver)
        QMetaObject::invokeMethod(root, "handOver");
}

void StartSequence::handOverDue()
{
    m_handedOver = true;
    // The root hands over itself when it is there; otherwise it is made now, and then hands over.
    if (!m_root)
        finishRootNow();
}
