#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

/// The bundled family that stands in for the Apple system face wherever that face does not exist.
inline constexpr QLatin1String appleSystemFaceStandIn{"Noto Sans"};

/// A typeface family as Qt registers it, and the asset paths of all its files (every weight and italic).
struct FontFamilyFiles {
    QString family;
    QStringList files;
};

/// The typefaces bundled in assets/fonts, in a fixed order.
[[nodiscard]] const QList<FontFamilyFiles> &bundledFontFamilies();

/// The pending result of one or more font loads: finished once every load is done or as soon as one has failed.
/// Check `isFinished` before waiting for `finished()`: a result may be finished when it is handed out.
class FontLoad : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY finished)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY finished)

public:
    [[nodiscard]] bool isFinished() const { return m_isFinished; }
    /// True when a file could not be read or loaded, or the family is unknown. Only meaningful once finished.
    [[nodiscard]] bool hasFailed() const { return m_hasFailed; }

signals:
    /// Emitted once, on the event loop, never from inside the call that hands the result out.
    void finished();

private:
    friend class FontProvider;
    explicit FontLoad(QObject *parent);

    /// Finishes once; later calls are ignored. Emits `finished` unless told to stay quiet.
    void finish(bool failed, bool notify = true);
    /// Finishes when all of `loads` have finished, or failed as soon as one of them fails.
    void follow(const QList<FontLoad *> &loads);

    bool m_isFinished = false;
    bool m_hasFailed = false;
    int m_remaining = 0;
};

/// Loads the bundled typefaces by family name: the files are read off the UI thread and registered with
/// QFontDatabase on it. Each family loads at most once per provider; a text drawn in a family before it has loaded
/// falls back to another face. One per session (QML: `FontProvider.load("Lato")`, `FontProvider.loading`); the fonts
/// it registers are the process's, as Qt's font database is.
class FontProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)

public:
    /// A provider of the given families, whose asset paths resolve against the asset folder `assetsRoot`.
    FontProvider(QList<FontFamilyFiles> families, QString assetsRoot, QObject *parent = nullptr);

    /// Starts loading every file of `family` unless it is loading or loaded already, and returns its one shared
    /// result. An unknown family fails on the next turn of the event loop. The provider owns the result.
    Q_INVOKABLE FontLoad *load(const QString &family);

    /// The combined result of the loads under way now; already finished when none is.
    [[nodiscard]] Q_INVOKABLE FontLoad *pendingLoads();

    /// True once `family` has been asked for, whether its load is under way, done or failed.
    [[nodiscard]] bool isRequested(const QString &family) const { return m_loads.contains(family); }

    /// True while any load is under way.
    [[nodiscard]] bool isLoading() const { return m_underWay > 0; }

signals:
    void loadingChanged();

private:
    struct FamilyLoad {
        FontLoad *result = nullptr;
        int filesLeft = 0;
    };

    void readFile(const QString &family, const QString &assetPath);
    void registerFile(const QString &family, const QString &filePath, const QString &error);
    void finishFamily(const QString &family, bool failed);
    [[nodiscard]] FontLoad *newResult();

    QList<FontFamilyFiles> m_families;
    QString m_assetsRoot;
    QHash<QString, FamilyLoad> m_loads;
    FontLoad *m_idle = nullptr;
    FontLoad *m_pending = nullptr;
    int m_underWay = 0;
};
