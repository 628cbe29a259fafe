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

public:
    /// Routes of a look with `flags`, opened by `links`.
    RouteLink(const OsFlags &flags, const LinkLauncher &links, QObject *parent = nullptr)
        : QObject(parent)
        , m_flags(flags)
        , m_links(links)
    {}

    /// The map address of a postal address (its lines are joined with ", "), percent-encoded.
    [[nodiscard]] static QUrl urlFor(const QString &address, const OsFlags &flags);
    [[nodiscard]] Q_INVOKABLE QUrl url(const QString &address) const;
    /// Opens the map at `address`; a failure is logged as for every link ("Could not launch link …").
    Q_INVOKABLE void open(const QString &address) const;

private:
    OsFlags m_flags;
    const LinkLauncher &m_links;
};
