#pragma once

#include <QObject>
#include <QPauseAnimation>
#include <QPointer>
#include <QQuickItem>
#include <QSize>

/// The sizes a photograph is decoded at while the size it is shown at changes, so that a window resize neither
/// decodes it at every step nor ever leaves it empty.
///
/// The first size asked for is decoded at once: there is no picture to show meanwhile. Later sizes wait until the
/// size asked for has stayed the same for `settleMs` on Qt Quick's animation clock; until then the picture decoded
/// before is shown, scaled. A settled size is decoded first for a second image (`nextSize`) laid over the
/// photograph, while the photograph keeps its picture: Qt Quick 6.4 lets go of an image's picture the moment it is
/// asked for another size, and shows nothing until the new one arrives. Once the second image has its picture it is
/// shown (`showNext`) and the photograph is asked for the settled size (`decodeSize`); when the photograph has that
/// picture too, the second image lets go of its own. The photograph's own picture is the one kept, so a photograph
/// at rest holds one picture, as before.
///
/// A photograph that is hidden (on a page behind another, or a tab not selected) when its window comes to rest lets go
/// of its picture (`holdsPicture` false) and has it decoded again when it is shown.
class PhotoDecoding : public QObject {
    Q_OBJECT

    /// The size, in pixels, the photograph is to be decoded at now: what it is shown at.
    Q_PROPERTY(QSize wanted READ wanted WRITE setWanted NOTIFY wantedChanged FINAL)
    /// The photograph's image status (Image.status: 0 Null, 1 Ready, 2 Loading, 3 Error).
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY statusChanged FINAL)
    /// The second image's status.
    Q_PROPERTY(int nextStatus READ nextStatus WRITE setNextStatus NOTIFY nextStatusChanged FINAL)
    /// The size the photograph is decoded at (its sourceSize); invalid until a size is wanted.
    Q_PROPERTY(QSize decodeSize READ decodeSize NOTIFY decodeSizeChanged FINAL)
    /// Whether the photograph has a size to be decoded at.
    Q_PROPERTY(bool hasDecodeSize READ hasDecodeSize NOTIFY decodeSizeChanged FINAL)
    /// The size the second image is decoded at; invalid while none is needed.
    Q_PROPERTY(QSize nextSize READ nextSize NOTIFY nextSizeChanged FINAL)
    /// Whether the second image is shown over the photograph.
    Q_PROPERTY(bool showNext READ showNext NOTIFY showNextChanged FINAL)
    /// The photograph's item, whose visibility and window decide whether it holds its picture.
    Q_PROPERTY(QQuickItem *photo READ photo WRITE setPhoto NOTIFY photoChanged FINAL)
    /// Whether the photograph is to hold its picture: false once it was hidden when its window came to rest, until
    /// it is shown again.
    Q_PROPERTY(bool holdsPicture READ holdsPicture NOTIFY holdsPictureChanged FINAL)

public:
    /// How long the size asked for stays unchanged before the photograph is decoded at it again.
    static constexpr int settleMs = 150;

    explicit PhotoDecoding(QObject *parent = nullptr);

    [[nodiscard]] QSize wanted() const { return m_wanted; }
    void setWanted(QSize wanted);
    [[nodiscard]] int status() const { return m_status; }
    void setStatus(int status);
    [[nodiscard]] int nextStatus() const { return m_nextStatus; }
    void setNextStatus(int status);
    [[nodiscard]] QSize decodeSize() const { return m_decodeSize; }
    [[nodiscard]] bool hasDecodeSize() const { return !m_decodeSize.isEmpty(); }
    [[nodiscard]] QSize nextSize() const { return m_nextSize; }
    [[nodiscard]] bool showNext() const { return m_showNext; }
    [[nodiscard]] QQuickItem *photo() const { return m_photo; }
    void setPhoto(QQuickItem *photo);
    [[nodiscard]] bool holdsPicture() const { return m_holdsPicture; }

signals:
    void wantedChanged();
    void statusChanged();
    void nextStatusChanged();
    void decodeSizeChanged();
    void nextSizeChanged();
    void showNextChanged();
    void photoChanged();
    void holdsPictureChanged();

private:
    enum Status { Null = 0, Ready = 1, Loading = 2, Error = 3 };

    void settle();
    void watchWindow();
    void letGoIfHidden();
    void setHoldsPicture(bool holds);
    void setDecodeSize(QSize size);
    void setNextSize(QSize size);
    void setShowNext(bool show);

    QPauseAnimation m_settling;
    QSize m_wanted;
    QSize m_decodeSize;
    QSize m_nextSize;
    int m_status = Null;
    int m_nextStatus = Null;
    bool m_hasPicture = false;
    bool m_showNext = false;
    QPointer<QQuickItem> m_photo;
    QMetaObject::Connection m_rest;
    bool m_holdsPicture = true;
};
