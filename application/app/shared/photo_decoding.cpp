#include "photo_decoding.h"

#include <QQuickWindow>
#include <tavrin/memory_release.h>

PhotoDecoding::PhotoDecoding(QObject *parent)
    : QObject(parent)
{
    // A pause runs on Qt Quick's animation clock, as the rest of the app's time does (and a test's virtual clock).
    m_settling.setDuration(settleMs);
    connect(&m_settling, &QAbstractAnimation::finished, this, &PhotoDecoding::settle);
}

void PhotoDecoding::setWanted(QSize wanted)
{
    if (wanted == m_wanted)
        return;
    m_wanted = wanted;
    emit wantedChanged();
    if (wanted.isEmpty())
        return;
    // Nothing shown yet: nothing to keep either, so the photograph is decoded at once at the size it is shown at.
    if (m_status != Ready && !m_showNext) {
        m_settling.stop();
        setNextSize({});
        setDecodeSize(wanted);
        return;
    }
    // A size decoded for the second image, not shown yet, is no longer the one wanted.
    if (!m_showNext && m_nextSize.isValid() && m_nextSize != wanted)
        setNextSize({});
    m_settling.stop();
    m_settling.start();
}

void PhotoDecoding::setStatus(int status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
    // The photograph has the picture the second image showed meanwhile: the second image lets go of its own.
    if (status == Ready && m_showNext) {
        setShowNext(false);
        setNextSize({});
        // The size may have changed again while the photograph was decoded, and settled meanwhile.
        if (m_wanted != m_decodeSize && m_settling.state() != QAbstractAnimation::Running)
            settle();
    }
}

void PhotoDecoding::setNextStatus(int status)
{
    if (status == m_nextStatus)
        return;
    m_nextStatus = status;
    emit nextStatusChanged();
    if (!m_nextSize.isValid() || m_showNext)
        return;
    if (status == Ready) {
        // Shown over the photograph, which is then decoded at the same size under it.
        setShowNext(true);
        setDecodeSize(m_nextSize);
    } else if (status == Error) {
        // The second image could not have it: the photograph tries itself.
        const QSize size = m_nextSize;
        setNextSize({});
        setDecodeSize(size);
    }
}

void PhotoDecoding::settle()
{
    // While the photograph is decoded under the second image, that finishes first (setStatus settles again then).
    if (m_wanted.isEmpty() || m_showNext)
        return;
    setNextSize(m_wanted == m_decodeSize ? QSize() : m_wanted);
}

void PhotoDecoding::setDecodeSize(QSize size)
{
    if (size == m_decodeSize)
        return;
    m_decodeSize = size;
    emit decodeSizeChanged();
}

void PhotoDecoding::setNextSize(QSize size)
{
    if (size == m_nextSize)
        return;
    m_nextSize = size;
    emit nextSizeChanged();
}

void PhotoDecoding::setShowNext(bool show)
{
    if (show == m_showNext)
        return;
    m_showNext = show;
    emit showNextChanged();
}

void PhotoDecoding::setPhoto(QQuickItem *photo)
{
    if (photo == m_photo)
        return;
    if (m_photo)
        disconnect(m_photo, nullptr, this, nullptr);
    m_photo = photo;
    if (photo) {
        connect(photo, &QQuickItem::windowChanged, this, &PhotoDecoding::watchWindow);
        connect(photo, &QQuickItem::visibleChanged, this, [this] {
            if (m_photo && m_photo->isVisible())
                setHoldsPicture(true);
        });
    }
    watchWindow();
    emit photoChanged();
}

void PhotoDecoding::watchWindow()
{
    disconnect(m_rest);
    QQuickWindow *window = m_photo ? m_photo->window() : nullptr;
    // The window's memory release, where the engine set the window up with one.
    if (auto *release = window ? window->findChild<tavrin::MemoryRelease *>() : nullptr)
        m_rest = connect(release, &tavrin::MemoryRelease::releasing, this, &PhotoDecoding::letGoIfHidden);
}

void PhotoDecoding::letGoIfHidden()
{
    if (m_photo && !m_photo->isVisible())
        setHoldsPicture(false);
}

void PhotoDecoding::setHoldsPicture(bool holds)
{
    if (holds == m_holdsPicture)
        return;
    m_holdsPicture = holds;
    emit holdsPictureChanged();
}
