#pragma once

#include "constants/os_type.h"

#include <QObject>
#include <QString>
#include <QUrl>

class LinkLauncher;

/// The route to a branch: its address handed to a map through the link facility (OpenStreetMap's search by
/// default, Apple's Maps on the Apple looks, a geo: address on Android).
class RouteLink : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(QString iconGlyph READ iconGlyph CONSTANT)
    Q_PROPERTY(double iconSize READ iconSize CONSTANT)

public:
    /// The map address of a postal address (its lines are joined with ", "), percent-encoded.
    [[nodiscard]] static QUrl urlFor(const QString &address, const OsFlags &flags);
    [[nodiscard]] Q_INVOKABLE QUrl url(const QString &address) const;
    /// Opens the map at `address`; a failure is logged as for every link ("Could not launch link …").
    Q_INVOKABLE void open(const QString &address) const;

    /// Material Icons "directions".
    [[nodiscard]] static QString iconFamily() { return QStringLiteral("Material Icons"); }
    [[nodiscard]] static QString iconGlyph() { return QString(QChar(0xe52e)); }
    /// Material's dense icon size, in logical pixels.
    [[nodiscard]] static double iconSize() { return 18; }

public:
    /// Routes of a look with `flags`, opened by `links`.
    RouteLink(const OsFlags &flags, const LinkLauncher &links, QObject *parent = nullptr)
        : QObject(parent)
        , m_flags(flags)
        , m_links(links)
    {}

private:
    OsFlags m_flags;
    const LinkLauncher &m_links;
};
