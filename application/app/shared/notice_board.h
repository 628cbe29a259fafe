#pragma once

#include "services/notice_document.h"
#include "services/shop_clock.h"

#include <QObject>
#include <QVariantList>
#include <functional>
#include <memory>

class ShopNotices;

/// A notice as a card shows it: its text in both languages and the branches it is for.
struct ShownNotice {
    Q_GADGET

public:
    NoticeText text;
    NoticeBranches branches = NoticeBranches::Both;

    friend bool operator==(const ShownNotice &, const ShownNotice &) = default;
};

/// The shop's notices of today (the shop's date), as the cards at the top of the Home and Company screens show
/// them: kept true at the shop's midnight, when the app becomes active again and whenever the document changes.
class NoticeBoard : public QObject {
    Q_OBJECT
    /// The notices to show, in the document's order (a list of `shownNotice`); empty when there are none.
    Q_PROPERTY(QVariantList shown READ shown NOTIFY changed)

public:
    NoticeBoard(const ShopNotices &notices, std::shared_ptr<const ShopClock> clock, QObject *parent = nullptr);

    /// The notices of a document shown on `day`.
    [[nodiscard]] static QList<ShownNotice> shownOn(const NoticeDocument &document, QDate day);
    /// A card's heading in the language `localeName` (the text of the key "localeName"): "Notice", or "Notice for
    /// Moorvliet" where it is for one branch.
    [[nodiscard]] Q_INVOKABLE static QString heading(const ShownNotice &notice, const QString &localeName);
    /// A card's text in the language `localeName`, or in the other language where that one is missing.
    [[nodiscard]] Q_INVOKABLE static QString text(const ShownNotice &notice, const QString &localeName);

    [[nodiscard]] QVariantList shown() const;
    [[nodiscard]] const QList<ShownNotice> &notices() const { return m_shown; }
    /// The time the timer waits before it next looks at the date.
    [[nodiscard]] int nextCheckMs() const { return m_timer.waitMs(); }

    /// Takes the notices of the present day and re-arms the timer.
    void refresh();

signals:
    void changed();

private:
    const ShopNotices &m_notices;
    std::shared_ptr<const ShopClock> m_clock;
    QList<ShownNotice> m_shown;
    ShopClockTimer m_timer;
};
