// The document the shop publishes on its own website for the app: special days (closed, or hours of their own)
// and short notices, in format version 1. Plain Qt Core, so that the program can check a document without
// starting the app (`zelvano --check-notices`).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTime>

/// Which branches an entry of the document is for.
enum class NoticeBranches { Both, Elsward, Moorvliet };

/// A short text in the app's two languages; either may be missing.
struct NoticeText {
    QString nl;
    QString en;

    /// The text in `language` ("nl" or "en"), or the other language's where that one is missing.
    [[nodiscard]] QString in(QStringView language) const;
    [[nodiscard]] bool isEmpty() const { return nl.isEmpty() && en.isEmpty(); }

    friend bool operator==(const NoticeText &, const NoticeText &) = default;
};

/// A date on which a branch, or both, keeps other hours than its week: closed, or open from `opens` to `closes`.
struct SpecialDay {
    QDate date;
    NoticeBranches branches = NoticeBranches::Both;
    bool isClosed = false;
    QTime opens;
    QTime closes;
    /// Why, in a few words ("Christmas Eve"); may be empty.
    NoticeText reason;

    friend bool operator==(const SpecialDay &, const SpecialDay &) = default;
};

/// A notice the app shows from its first to its last day (both included, in the shop's time zone).
struct ShopNotice {
    NoticeText text;
    QDate first;
    QDate last;
    NoticeBranches branches = NoticeBranches::Both;

    [[nodiscard]] bool isShownOn(QDate day) const { return first <= day && day <= last; }

    friend bool operator==(const ShopNotice &, const ShopNotice &) = default;
};

/// One broken rule of a document and where it is broken ("special[3].close"; empty for the whole document).
struct NoticeProblem {
    QString place;
    QString message;

    /// "special[3].close: 17:10 is not on the quarter hour".
    [[nodiscard]] QString toString() const;

    friend bool operator==(const NoticeProblem &, const NoticeProblem &) = default;
};

/// The shop's special days and notices, as read from a good document.
struct NoticeDocument {
    QList<SpecialDay> specialDays;
    QList<ShopNotice> notices;

    [[nodiscard]] bool isEmpty() const { return specialDays.isEmpty() && notices.isEmpty(); }

    static constexpr int formatVersion = 1;
    /// The limits of a document.
    static constexpr qsizetype maxBytes = 64 * 1024;
    static constexpr int maxSpecialDays = 200;
    static constexpr int maxNotices = 5;
    static constexpr int maxNoticeLength = 280;
    static constexpr int maxReasonLength = 40;
    /// Opening and closing times lie on the quarter hour within these.
    static constexpr int earliestHour = 6;
    static constexpr int latestHour = 23;

    friend bool operator==(const NoticeDocument &, const NoticeDocument &) = default;
};

/// How the dates of a document are judged against today.
enum class NoticeDates {
    /// As the app reads a document: dates of the past are allowed (the app passes over them), so that a good
    /// document does not turn bad as its days go by; none may lie more than a year ahead.
    Reading,
    /// As the shop checks a document before it publishes it: besides, no special day and no notice's last day lies
    /// before yesterday, since such an entry is a mistake of the year or a leftover.
    Publishing,
};

/// A document as read: the document where it is good, else every broken rule found (and an empty document).
struct NoticeReading {
    NoticeDocument document;
    QList<NoticeProblem> problems;

    [[nodiscard]] bool isGood() const { return problems.isEmpty(); }
};

/// Reads a document of format version 1 (UTF-8 JSON, at most 64 KiB) on `today`, the shop's date. A document that
/// breaks any rule is refused whole.
[[nodiscard]] NoticeReading readNoticeDocument(const QByteArray &bytes, QDate today,
                                               NoticeDates dates = NoticeDates::Reading);
/// Reads the document in the file at `path` as `readNoticeDocument` does. A name that is no regular file (a folder,
/// a pipe, a device), a file larger than the document's limit or one that cannot be read is a problem of its own.
[[nodiscard]] NoticeReading readNoticeFile(const QString &path, QDate today, NoticeDates dates = NoticeDates::Reading);
