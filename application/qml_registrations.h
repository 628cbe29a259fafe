// The app's one QML wiring place: every C++ type QML sees is registered here, through a foreign wrapper, so the
// types themselves know nothing of QML registration or of the session. A singleton's create() hands out what the
// engine's session holds (its services stay the session's) or makes one instance per engine from the session's
// parts, so that two engines in one process run two sessions, each with its own look.
#pragma once

#include "app/screens/app_screen2/components/app_screen2_images.h"
#include "app/screens/app_screen3/components/whatsapp_launcher.h"
#include "app/screens/app_screen4/components/opening_hours_table.h"
#include "app/screens/app_screen4/components/opening_status.h"
#include "app/screens/app_screen4/components/opening_week.h"
#include "app/screens/app_screen4/components/route_link.h"
#include "app/shared/navigator.h"
#include "app/shared/notice_board.h"
#include "app/shared/photo_decoding.h"
#include "app/shared/photo_turn.h"
#include "app/shared/screen_keys.h"
#include "app/shared/screens.h"
#include "app/shared/spread_row.h"
#include "app_info.h"
#include "app_session.h"
#include "app_starter.h"
#include "assets.h"
#include "constants/os_type.h"
#include "constants/screen_size.h"
#include "locale/spoken_text.h"
#include "platform/android/components/android_app_state.h"
#include "platform/android/components/destinations.h"
#include "platform/android/screen_selected.h"
#include "platform/announcement.h"
#include "platform/macos/mac_app_state.h"
#include "platform/macos/macos_platform_menu.h"
#include "platform/shell_focus.h"
#include "responsive.h"
#include "run_splash.h"
#include "services/font_provider.h"
#include "services/link_launcher.h"
#include "services/system_bars.h"
#include "services/system_brightness.h"
#include "start_options.h"
#include "theme/app_theme.h"
#include "theme/button_styling/contact_addresses.h"
#include "theme/current_theme.h"
#include "theme/ios_theme.h"
#include "theme/look.h"
#include "theme/mac_theme.h"
#include "theme/text_style.h"
#include "theme/theme_mode.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace QmlWiring {

/// A service of the session as a singleton's create() hands it out: the session keeps it.
template<typename Service> [[nodiscard]] Service *handOut(Service &service)
{
    // Qt takes ownership of what a singleton's create() returns and would delete it with the
    // engine. Marking the object as C++-owned before it is returned leaves its deletion to the
    // session; without this call the session would be left holding a destroyed service.
    QJSEngine::setObjectOwnership(&service, QJSEngine::CppOwnership);
    return &service;
}

} // namespace QmlWiring

// Singletons.

struct ResponsiveForeign {
    // Q_GADGET makes moc read the QML macros below, which then describe the class named in
    // QML_FOREIGN and not this wrapper. It also ends in a private section, so create() needs the
    // `public:` that follows for Qt to find it.
    Q_GADGET
    QML_FOREIGN(Responsive)
    QML_NAMED_ELEMENT(Responsive)
    QML_SINGLETON

public:
    // Qt calls this factory once per engine, when QML first uses the singleton, and recognises it
    // by this exact signature. The engine's session therefore has to be in place before QML first
    // names Responsive.
    static Responsive *create(QQmlEngine *engine, QJSEngine *)
    {
        // Responsive's constructor requires a parent, so QML could not build one itself. Sharing
        // the session's instance also means that a layout recorded from QML through update() is
        // the one session.responsive() reports.
        return QmlWiring::handOut(AppSession::of(engine).responsive());
    }
};

struct ScreenSizeForeign {
    Q_GADGET
    QML_FOREIGN(ScreenSize)
    QML_NAMED_ELEMENT(ScreenSize)
    QML_SINGLETON

public:
    // A plain `new` without handOut(): the engine owns the object and deletes it when it goes.
    // Nothing of the session is needed, so both arguments are unused, but they must stay for Qt to
    // accept the factory.
    static ScreenSize *create(QQmlEngine *, QJSEngine *) { return new ScreenSize; }
};

struct SpokenTextForeign {
    Q_GADGET
    QML_FOREIGN(SpokenText)
    QML_NAMED_ELEMENT(SpokenText)
    QML_SINGLETON

public:
    static SpokenText *create(QQmlEngine *, QJSEngine *) { return new SpokenText; }
};

struct StartOptionsForeign {
    Q_GADGET
    QML_FOREIGN(StartOptions)
    QML_NAMED_ELEMENT(StartOptions)
    QML_SINGLETON

public:
    static StartOptions *create(QQmlEngine *engine, QJSEngine *)
    {
        const SessionOptions &options = AppSession::of(engine).options();
        // Of the session's options only the platform and the initial screen are passed on; a new
        // option has to be added to this call to reach StartOptions.
        return new StartOptions(options.platform, options.initialScreen);
    }
};

struct AppInfoForeign {
    Q_GADGET
    QML_FOREIGN(AppInfo)
    QML_NAMED_ELEMENT(AppInfo)
    QML_SINGLETON

public:
    static AppInfo *create(QQmlEngine *, QJSEngine *) { return new AppInfo; }
};

struct AssetsForeign {
    Q_GADGET
    QML_FOREIGN(Assets)
    QML_NAMED_ELEMENT(Assets)
    QML_SINGLETON

public:
    static Assets *create(QQmlEngine *engine, QJSEngine *)
    {
        // AppScreen2Images below is built from the same assets() service, so replacing the service
        // in the session affects both singletons.
        return QmlWiring::handOut(AppSession::of(engine).assets());
    }
};

struct SystemBrightnessForeign {
    Q_GADGET
    QML_FOREIGN(SystemBrightness)
    QML_NAMED_ELEMENT(SystemBrightness)
    QML_SINGLETON

public:
    static SystemBrightness *create(QQmlEngine *engine, QJSEngine *)
    {
        return QmlWiring::handOut(AppSession::of(engine).brightness());
    }
};

struct FontProviderForeign {
    Q_GADGET
    QML_FOREIGN(FontProvider)
    QML_NAMED_ELEMENT(FontProvider)
    QML_SINGLETON

public:
    static FontProvider *create(QQmlEngine *engine, QJSEngine *)
    {
        return QmlWiring::handOut(AppSession::of(engine).fonts());
    }
};

struct LinkLauncherForeign {
    Q_GADGET
    QML_FOREIGN(LinkLauncher)
    QML_NAMED_ELEMENT(LinkLauncher)
    QML_SINGLETON

public:
    static LinkLauncher *create(QQmlEngine *engine, QJSEngine *)
    {
        // RouteLink below is given this same links() service, so QML and RouteLink share one
        // launcher per session.
        return QmlWiring::handOut(AppSession::of(engine).links());
    }
};

struct SystemBarsForeign {
    Q_GADGET
    QML_FOREIGN(SystemBars)
    QML_NAMED_ELEMENT(SystemBars)
    QML_SINGLETON

public:
    static SystemBars *create(QQmlEngine *engine, QJSEngine *)
    {
        const AppSession &session = AppSession::of(engine);
        // The flags and the channel are the session's, but the SystemBars is new and is the
        // engine's to delete. Wrapping it in handOut() would leak it, as it has no parent and no
        // other owner here.
        return new SystemBars(session.flags(), session.channel());
    }
};

struct LookForeign {
    Q_GADGET
    QML_FOREIGN(Look)
    QML_NAMED_ELEMENT(Look)
    QML_SINGLETON

public:
    // The uncreatable groups at the end of this header (`cardLook`, `textLook` and the like) are
    // read from this one object.
    static Look *create(QQmlEngine *engine, QJSEngine *) { return QmlWiring::handOut(AppSession::of(engine).look()); }
};

struct ContactAddressesForeign {
    Q_GADGET
    QML_FOREIGN(ContactAddresses)
    QML_NAMED_ELEMENT(ContactAddresses)
    QML_SINGLETON

public:
    static ContactAddresses *create(QQmlEngine *, QJSEngine *) { return new ContactAddresses; }
};

struct CurrentThemeForeign {
    Q_GADGET
    QML_FOREIGN(CurrentTheme)
    QML_NAMED_ELEMENT(CurrentTheme)
    QML_SINGLETON

public:
    static CurrentTheme *create(QQmlEngine *engine, QJSEngine *)
    {
        // OpeningStatus is built with this same theme() service, so what it takes from the theme
        // and what QML reads come from one place.
        return QmlWiring::handOut(AppSession::of(engine).theme());
    }
};

struct ScreensForeign {
    Q_GADGET
    QML_FOREIGN(Screens)
    QML_NAMED_ELEMENT(Screens)
    QML_SINGLETON

public:
    static Screens *create(QQmlEngine *, QJSEngine *) { return new Screens; }
};

struct NavigatorForeign {
    Q_GADGET
    QML_FOREIGN(Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON

public:
    // Made for this engine and not fetched from the session, so two engines do not share a
    // Navigator.
    static Navigator *create(QQmlEngine *, QJSEngine *) { return new Navigator; }
};

struct AppScreen2ImagesForeign {
    Q_GADGET
    QML_FOREIGN(AppScreen2Images)
    QML_NAMED_ELEMENT(AppScreen2Images)
    QML_SINGLETON

public:
    static AppScreen2Images *create(QQmlEngine *engine, QJSEngine *)
    {
        return new AppScreen2Images(AppSession::of(engine).assets());
    }
};

struct RouteLinkForeign {
    Q_GADGET
    QML_FOREIGN(RouteLink)
    QML_NAMED_ELEMENT(RouteLink)
    QML_SINGLETON

public:
    static RouteLink *create(QQmlEngine *engine, QJSEngine *)
    {
        const AppSession &session = AppSession::of(engine);
        // A new object for the engine over the session's parts, as with SystemBars: no handOut(),
        // so the engine deletes it.
        return new RouteLink(session.flags(), session.links());
    }
};

struct OpeningStatusForeign {
    Q_GADGET
    QML_FOREIGN(OpeningStatus)
    QML_NAMED_ELEMENT(OpeningStatus)
    QML_SINGLETON

public:
    static OpeningStatus *create(QQmlEngine *engine, QJSEngine *)
    {
        const AppSession &session = AppSession::of(engine);
        // The notices and the clock also go to NoticeBoard, so the opening status and the notices
        // QML shows work from the same time source. Both must keep taking them from the session; a
        // clock made here would let the two disagree.
        return new OpeningStatus(session.clock(), session.theme(), session.notices());
    }
};

struct NoticeBoardForeign {
    // The one element here whose QML name differs from its C++ name: QML code says Notices, so
    // look for that and not for NoticeBoard when tracing its uses.
    Q_GADGET
    QML_FOREIGN(NoticeBoard)
    QML_NAMED_ELEMENT(Notices)
    QML_SINGLETON

public:
    static NoticeBoard *create(QQmlEngine *engine, QJSEngine *)
    {
        const AppSession &session = AppSession::of(engine);
        // The notices come first and the clock second, the other way round from OpeningStatus.
        return new NoticeBoard(session.notices(), session.clock());
    }
};

struct OpeningHoursTableForeign {
    Q_GADGET
    QML_FOREIGN(OpeningHoursTable)
    QML_NAMED_ELEMENT(OpeningHoursTable)
    QML_SINGLETON

public:
    static OpeningHoursTable *create(QQmlEngine *, QJSEngine *) { return new OpeningHoursTable; }
};

struct DestinationsForeign {
    Q_GADGET
    QML_FOREIGN(Destinations)
    QML_NAMED_ELEMENT(Destinations)
    QML_SINGLETON

public:
    static Destinations *create(QQmlEngine *, QJSEngine *) { return new Destinations; }
};

struct MacosPlatformMenuForeign {
    Q_GADGET
    QML_FOREIGN(MacosPlatformMenu)
    QML_NAMED_ELEMENT(MacosPlatformMenu)
    QML_SINGLETON

public:
    // No `#if` surrounds the platform types: this menu and the Android and macOS app states are
    // registered in every build, so their headers have to compile on every target.
    static MacosPlatformMenu *create(QQmlEngine *, QJSEngine *) { return new MacosPlatformMenu; }
};

// Types QML makes.

struct AppStarterStateForeign {
    // From here on there is no create(): QML builds an instance for each use in a document, with
    // the default constructor. Each of these classes must therefore keep one and must not be
    // final, since Qt derives its own element class from it.
    Q_GADGET
    QML_FOREIGN(AppStarterState)
    QML_NAMED_ELEMENT(AppStarterState)
};

struct RunSplashStateForeign {
    // Being no singleton, each splash view gets its own state, whose progress starts at 0; a
    // splash shown a second time does not begin where the first one ended.
    Q_GADGET
    QML_FOREIGN(RunSplashState)
    QML_NAMED_ELEMENT(RunSplashState)
};

struct SpreadRowForeign {
    Q_GADGET
    QML_FOREIGN(SpreadRow)
    QML_NAMED_ELEMENT(SpreadRow)
};

struct ScreenKeysForeign {
    Q_GADGET
    QML_FOREIGN(ScreenKeys)
    QML_NAMED_ELEMENT(ScreenKeys)
};

struct PhotoTurnForeign {
    Q_GADGET
    QML_FOREIGN(PhotoTurn)
    QML_NAMED_ELEMENT(PhotoTurn)
};

struct PhotoDecodingForeign {
    Q_GADGET
    QML_FOREIGN(PhotoDecoding)
    QML_NAMED_ELEMENT(PhotoDecoding)
};

struct FocusFollowerForeign {
    Q_GADGET
    QML_FOREIGN(FocusFollower)
    QML_NAMED_ELEMENT(FocusFollower)
};

struct AnnouncementForeign {
    Q_GADGET
    QML_FOREIGN(Announcement)
    QML_NAMED_ELEMENT(Announcement)
};

struct StackFocusForeign {
    // FocusMove, which StackFocus, PageFocus and NavigationFocus each hold as a member, is not
    // registered: QML sets their properties and cannot start or cancel a move itself.
    Q_GADGET
    QML_FOREIGN(StackFocus)
    QML_NAMED_ELEMENT(StackFocus)
};

struct PageFocusForeign {
    // PageFocus declares no constructor of its own beyond `using QObject::QObject`, which leaves
    // the implicit default one for QML to call. Adding a constructor with required arguments would
    // take that away.
    Q_GADGET
    QML_FOREIGN(PageFocus)
    QML_NAMED_ELEMENT(PageFocus)
};

struct NavigationFocusForeign {
    // The Layout enumeration reaches QML through this name, as in `NavigationFocus.Rail`.
    // controlName() and controlOf() do not: they are neither slots nor marked Q_INVOKABLE.
    Q_GADGET
    QML_FOREIGN(NavigationFocus)
    QML_NAMED_ELEMENT(NavigationFocus)
};

struct WhatsAppLauncherForeign {
    // Unlike the singletons above, a type QML makes is handed no engine and no session here;
    // whatever it needs of them has to reach it after construction.
    Q_GADGET
    QML_FOREIGN(WhatsAppLauncher)
    QML_NAMED_ELEMENT(WhatsAppLauncher)
};

struct AndroidAppStateForeign {
    Q_GADGET
    QML_FOREIGN(AndroidAppState)
    QML_NAMED_ELEMENT(AndroidAppState)
};

struct MacAppStateForeign {
    Q_GADGET
    QML_FOREIGN(MacAppState)
    QML_NAMED_ELEMENT(MacAppState)
};

struct MacAppThemeForeign {
    Q_GADGET
    QML_FOREIGN(MacAppTheme)
    QML_NAMED_ELEMENT(MacAppTheme)
};

struct FontLoadForeign {
    // Registered although QML cannot make one, so that QML knows the type of the loads it is given
    // and can name it for a property. The text is the error shown when a document tries to create
    // one.
    Q_GADGET
    QML_FOREIGN(FontLoad)
    QML_NAMED_ELEMENT(FontLoad)
    QML_UNCREATABLE("Font loads come from FontProvider")
};

struct CustomColorsForeign {
    // An element and not a value type, so QML holds a reference to the palette object and not a
    // copy of its colours.
    Q_GADGET
    QML_FOREIGN(CustomColors)
    QML_NAMED_ELEMENT(CustomColors)
    QML_UNCREATABLE("The palette is the look's (Look.palette)")
};

// Enumerations.

namespace PlatformsForeign {
// Q_NAMESPACE does for a namespace what Q_GADGET does for the structs above: it gives moc a place
// for the QML macros. QML sees the enumerations that the named namespace itself exposes with
// Q_ENUM_NS; others in it stay unknown.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Platforms)
QML_NAMED_ELEMENT(Platforms)
} // namespace PlatformsForeign

namespace ThemeModesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ThemeModes)
QML_NAMED_ELEMENT(ThemeModes)
} // namespace ThemeModesForeign

namespace ScreenSelectedForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ScreenSelected)
QML_NAMED_ELEMENT(ScreenSelected)
} // namespace ScreenSelectedForeign

namespace ContactsForeign {
// These enumeration names start with a capital, as QML requires of a name that values are read
// from, such as `Contacts.` followed by a value.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Contacts)
QML_NAMED_ELEMENT(Contacts)
} // namespace ContactsForeign

// Value types QML reads.

struct TextStyleForeign {
    // Value types take a lower-case QML name, so the C++ TextStyle is `textStyle` in a property
    // declaration. A value has no signals of its own: a binding that reads one of its members
    // updates when the property that returned the value notifies.
    Q_GADGET
    QML_FOREIGN(TextStyle)
    QML_VALUE_TYPE(textStyle)
};

struct AppBarStyleForeign {
    Q_GADGET
    QML_FOREIGN(AppBarStyle)
    QML_VALUE_TYPE(appBarStyle)
};

struct LabelStyleForeign {
    Q_GADGET
    QML_FOREIGN(LabelStyle)
    QML_VALUE_TYPE(labelStyle)
};

struct NavigationBarStyleForeign {
    Q_GADGET
    QML_FOREIGN(NavigationBarStyle)
    QML_VALUE_TYPE(navigationBarStyle)
};

struct NavigationRailStyleForeign {
    Q_GADGET
    QML_FOREIGN(NavigationRailStyle)
    QML_VALUE_TYPE(navigationRailStyle)
};

struct CardStyleForeign {
    Q_GADGET
    QML_FOREIGN(CardStyle)
    QML_VALUE_TYPE(cardStyle)
};

struct ElevatedButtonStyleForeign {
    Q_GADGET
    QML_FOREIGN(ElevatedButtonStyle)
    QML_VALUE_TYPE(elevatedButtonStyle)
};

struct FloatingActionButtonStyleForeign {
    Q_GADGET
    QML_FOREIGN(FloatingActionButtonStyle)
    QML_VALUE_TYPE(floatingActionButtonStyle)
};

struct TabBarStyleForeign {
    Q_GADGET
    QML_FOREIGN(TabBarStyle)
    QML_VALUE_TYPE(tabBarStyle)
};

struct ColorSchemeForeign {
    // A nested value is reached through its outer one, so a change to a scheme shows in QML only
    // once the property holding it notifies.
    Q_GADGET
    QML_FOREIGN(ColorScheme)
    QML_VALUE_TYPE(colorScheme)
};

struct TextThemeForeign {
    Q_GADGET
    QML_FOREIGN(TextTheme)
    QML_VALUE_TYPE(textTheme)
};

struct MaterialThemeForeign {
    Q_GADGET
    QML_FOREIGN(MaterialTheme)
    QML_VALUE_TYPE(materialTheme)
};

struct MacTextThemeForeign {
    Q_GADGET
    QML_FOREIGN(MacTextTheme)
    QML_VALUE_TYPE(macTextTheme)
};

struct ContentTextForeign {
    Q_GADGET
    QML_FOREIGN(ContentText)
    QML_VALUE_TYPE(contentText)
};

struct AppScreen2ImageForeign {
    // One image, not to be confused with the AppScreen2Images singleton above: the names differ by
    // a single letter and the case of the first.
    Q_GADGET
    QML_FOREIGN(AppScreen2Image)
    QML_VALUE_TYPE(appScreen2Image)
};

struct OpeningHoursDayForeign {
    Q_GADGET
    QML_FOREIGN(OpeningHoursDay)
    QML_VALUE_TYPE(openingHoursDay)
};

struct OpeningStateForeign {
    Q_GADGET
    QML_FOREIGN(OpeningState)
    QML_VALUE_TYPE(openingState)
};

struct OpeningDayForeign {
    // A type of its own beside OpeningHoursDay; the two names are close, but a property declared
    // with one does not stand for the other.
    Q_GADGET
    QML_FOREIGN(OpeningDay)
    QML_VALUE_TYPE(openingDay)
};

struct ShownNoticeForeign {
    Q_GADGET
    QML_FOREIGN(ShownNotice)
    QML_VALUE_TYPE(shownNotice)
};

// The groups of the look (Look.card, Look.text, ...): values read from the look, never made in QML.

struct TextLookForeign {
    // QML_UNCREATABLE is added to the value type for each group: a document can read a group's
    // members through Look but gets the given message if it tries to make the group.
    Q_GADGET
    QML_FOREIGN(TextLook)
    QML_VALUE_TYPE(textLook)
    QML_UNCREATABLE("Grouped property")
};

struct LayoutLookForeign {
    Q_GADGET
    QML_FOREIGN(LayoutLook)
    QML_VALUE_TYPE(layoutLook)
    QML_UNCREATABLE("Grouped property")
};

struct CardLookForeign {
    Q_GADGET
    QML_FOREIGN(CardLook)
    QML_VALUE_TYPE(cardLook)
    QML_UNCREATABLE("Grouped property")
};

struct MaterialCardLookForeign {
    // Separate from CardLook, so a member added to one of the two is not available through the
    // other.
    Q_GADGET
    QML_FOREIGN(MaterialCardLook)
    QML_VALUE_TYPE(materialCardLook)
    QML_UNCREATABLE("Grouped property")
};

struct ButtonLookForeign {
    Q_GADGET
    QML_FOREIGN(ButtonLook)
    QML_VALUE_TYPE(buttonLook)
    QML_UNCREATABLE("Grouped property")
};

struct MenuLinkLookForeign {
    Q_GADGET
    QML_FOREIGN(MenuLinkLook)
    QML_VALUE_TYPE(menuLinkLook)
    QML_UNCREATABLE("Grouped property")
};

struct PromoLookForeign {
    Q_GADGET
    QML_FOREIGN(PromoLook)
    QML_VALUE_TYPE(promoLook)
    QML_UNCREATABLE("Grouped property")
};

struct ContactLookForeign {
    Q_GADGET
    QML_FOREIGN(ContactLook)
    QML_VALUE_TYPE(contactLook)
    QML_UNCREATABLE("Grouped property")
};

struct RouteLookForeign {
    Q_GADGET
    QML_FOREIGN(RouteLook)
    QML_VALUE_TYPE(routeLook)
    QML_UNCREATABLE("Grouped property")
};

struct OrderLookForeign {
    Q_GADGET
    QML_FOREIGN(OrderLook)
    QML_VALUE_TYPE(orderLook)
    QML_UNCREATABLE("Grouped property")
};

struct AppBarTitleLookForeign {
    Q_GADGET
    QML_FOREIGN(AppBarTitleLook)
    QML_VALUE_TYPE(appBarTitleLook)
    QML_UNCREATABLE("Grouped property")
};

struct PageLookForeign {
    Q_GADGET
    QML_FOREIGN(PageLook)
    QML_VALUE_TYPE(pageLook)
    QML_UNCREATABLE("Grouped property")
};

struct AboutLookForeign {
    Q_GADGET
    QML_FOREIGN(AboutLook)
    QML_VALUE_TYPE(aboutLook)
    QML_UNCREATABLE("Grouped property")
};

struct MaterialShellLookForeign {
    Q_GADGET
    QML_FOREIGN(MaterialShellLook)
    QML_VALUE_TYPE(materialShellLook)
    QML_UNCREATABLE("Grouped property")
};

struct IosTabsLookForeign {
    Q_GADGET
    QML_FOREIGN(IosTabsLook)
    QML_VALUE_TYPE(iosTabsLook)
    QML_UNCREATABLE("Grouped property")
};

struct PageTransitionLookForeign {
    Q_GADGET
    QML_FOREIGN(PageTransitionLook)
    QML_VALUE_TYPE(pageTransitionLook)
    QML_UNCREATABLE("Grouped property")
};

struct MacSidebarLookForeign {
    // A new group needs a wrapper like this as well: the QML compiler and qmllint learn a type's
    // members from its registration.
    Q_GADGET
    QML_FOREIGN(MacSidebarLook)
    QML_VALUE_TYPE(macSidebarLook)
    QML_UNCREATABLE("Grouped property")
};
