#include "app/shared/photo_turn.h"

#include <QQuickWindow>
#include <tavrin/background_work.h>

namespace {

/// The photographs of one window waiting for their turn. After each frame the window's images are looked at once
/// for all of them: with none loading, every one may ask; otherwise those the frame showed in view. Until they have
/// asked, their pictures count as work to come for whatever waits for the window's images (captures, the memory
/// release).
class WaitingPhotos : public QObject {
    Q_OBJECT

public:
    static WaitingPhotos &of(QQuickWindow &window)
    {
        WaitingPhotos *waiting = find(window);
        return waiting ? *waiting : *new WaitingPhotos(window);
    }
    /// The window's, if it has one: leaving one never makes one (the window may be on its way out).
    static WaitingPhotos *find(QQuickWindow &window)
    {
        return window.findChild<WaitingPhotos *>(QString(), Qt::FindDirectChildrenOnly);
    }

    /// The turns that wait for a frame to look at them.
    void add(PhotoTurn *turn)
    {
        if (!m_turns.contains(turn))
            m_turns.append(turn);
    }
    void remove(PhotoTurn *turn) { m_turns.removeAll(turn); }

    /// The turns whose photographs are wanted and have not asked yet, wherever they are in their turn.
    void setPending(PhotoTurn *turn, bool pending)
    {
        m_pending.removeAll(turn);
        if (pending)
            m_pending.append(turn);
    }

private:
    explicit WaitingPhotos(QQuickWindow &window)
        : QObject(&window)
        , m_window(window)
    {
        // Frames are swapped on the render thread where there is one; this object lives on the window's.
        connect(&window, &QQuickWindow::frameSwapped, this, &WaitingPhotos::afterFrame, Qt::QueuedConnection);
        tavrin::addPendingWork(window, *this, [this] {
            m_pending.removeAll(nullptr);
            return !m_pending.isEmpty();
        });
    }

    void afterFrame()
    {
        m_turns.removeAll(nullptr);
        if (m_turns.isEmpty())
            return;
        const bool loading = tavrin::imagesLoading(m_window);
        // Granting changes the list: the turns given leave it.
        const QList<QPointer<PhotoTurn>> turns = m_turns;
        for (PhotoTurn *turn : turns) {
            if (turn && turn->photo() && (!loading || PhotoTurn::inView(*turn->photo())))
                turn->grant();
        }
    }

    QQuickWindow &m_window;
    QList<QPointer<PhotoTurn>> m_turns;
    QList<QPointer<PhotoTurn>> m_pending;
};

} // namespace

PhotoTurn::PhotoTurn(QObject *parent)
    : QObject(parent)
{}

PhotoTurn::~PhotoTurn()
{
    wait(nullptr);
    if (m_pendingIn) {
        if (WaitingPhotos *waiting = WaitingPhotos::find(*m_pendingIn))
            waiting->setPending(this, false);
    }
}

void PhotoTurn::setPhoto(QQuickItem *photo)
{
    if (m_photo == photo)
        return;
    if (m_photo)
        disconnect(m_photo, nullptr, this, nullptr);
    m_photo = photo;
    m_sizeWatched = false;
    if (m_photo) {
        connect(m_photo, &QQuickItem::windowChanged, this, &PhotoTurn::consider);
        connect(m_photo, &QQuickItem::windowChanged, this, &PhotoTurn::countPending);
    }
    emit photoChanged();
    consider();
    countPending();
}

void PhotoTurn::setWanted(bool wanted)
{
    if (m_wanted == wanted)
        return;
    m_wanted = wanted;
    emit wantedChanged();
    if (!m_granted)
        emit waitingChanged();
    consider();
    countPending();
}

void PhotoTurn::componentComplete()
{
    m_complete = true;
    consider();
}

bool PhotoTurn::inView(QQuickItem &item)
{
    QQuickWindow *window = item.window();
    if (!window)
        return false;
    // Layouts changed since the last frame are brought up to date first, from the window down.
    QList<QQuickItem *> chain;
    for (QQuickItem *ancestor = &item; ancestor; ancestor = ancestor->parentItem())
        chain.prepend(ancestor);
    for (QQuickItem *ancestor : std::as_const(chain))
        ancestor->ensurePolished();
    const QRectF shown = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    return shown.intersects(QRectF(0, 0, window->width(), window->height()));
}

void PhotoTurn::consider()
{
    if (!m_complete || !m_wanted || m_granted || !m_photo)
        return;
    QQuickWindow *window = m_photo->window();
    if (!window || !window->isVisible()) {
        grant();
        return;
    }
    // The size to decode at is known a moment before the item takes it; where it lies is known only then.
    if (m_photo->width() <= 0 || m_photo->height() <= 0) {
        if (!m_sizeWatched) {
            m_sizeWatched = true;
            connect(m_photo, &QQuickItem::widthChanged, this, &PhotoTurn::consider);
            connect(m_photo, &QQuickItem::heightChanged, this, &PhotoTurn::consider);
        }
        return;
    }
    // Where it lies is known once the window has laid out its items for the next frame, just before drawing it.
    if (m_placingIn != window) {
        disconnect(m_placing);
        m_placingIn = window;
        m_placing = connect(window, &QQuickWindow::afterAnimating, this, &PhotoTurn::place, Qt::DirectConnection);
        window->update();
    }
}

void PhotoTurn::place()
{
    disconnect(m_placing);
    m_placingIn = nullptr;
    if (m_granted || !m_photo || !m_photo->window())
        return;
    if (inView(*m_photo))
        grant();
    else
        wait(m_photo->window());
}

void PhotoTurn::grant()
{
    wait(nullptr);
    m_granted = true;
    emit grantedChanged();
    emit waitingChanged();
    countPending();
}

void PhotoTurn::countPending()
{
    QQuickWindow *window = waiting() && m_photo ? m_photo->window() : nullptr;
    if (window == m_pendingIn)
        return;
    if (m_pendingIn) {
        if (WaitingPhotos *waiting = WaitingPhotos::find(*m_pendingIn))
            waiting->setPending(this, false);
    }
    m_pendingIn = window;
    if (window)
        WaitingPhotos::of(*window).setPending(this, true);
}

void PhotoTurn::wait(QQuickWindow *window)
{
    if (m_waitingIn == window)
        return;
    if (m_waitingIn) {
        if (WaitingPhotos *waiting = WaitingPhotos::find(*m_waitingIn))
            waiting->remove(this);
    }
    m_waitingIn = window;
    if (window)
        WaitingPhotos::of(*window).add(this);
}

#include "photo_turn.moc"
