/*
 * Builds the app's translation table: one hash of texts by key for Dutch and one for British
 * English, each paired with its locale name. The two maps hold the same keys, and both take the
 * shop addresses from shared helpers. Nothing is stored here, so each request builds the whole
 * table anew; appTranslations() asks once and keeps the result inside its TranslationLookup. That
 * lookup tries the current locale's map, then its language's map, then British English, key by
 * key, so a gap in one map shows up as a single odd text and not as an error.
 */
#include "locale/translations.h"

using namespace Qt::StringLiterals;

namespace {

// The postal addresses are the same in every language.
QString addressElsward()
{
    // The line break is part of the text and parts the street from the postcode and town. The
    // literal's characters stay in the program's constant data and the QString only points at
    // them, so a call copies no text.
    return u"Dorpsstraat 27\n8431 KL Elsward"_s;
}

// Called from both maps, like the helper above it, so one edit changes the address in both
// languages. Written out in each map, the two could drift apart and a visitor would see a
// different address after switching language.
QString addressMoorvliet()
{
    // Street first, then a line break, then postcode and town: the same shape as the other
    // address, so a view can lay out both alike.
    return u"Havenkade 6\n3286 BT Moorvliet"_s;
}

// The Dutch texts. Dutch-speaking locales other than nl_NL reach them too: for nl_BE the lookup
// finds no map of that name and goes on to the map filed under "nl", which is this one. A key left
// out here is answered from British English, so the gap appears as one English text among Dutch
// ones. Keep the keys equal to those of britishEnglish(), including the few that are Dutch words,
// such as "werkplek"; they are identifiers and stay the same in both maps.
QHash<QString, QString> dutch()
{
    // The hash is filled in the order written, so a key entered twice keeps the later text without
    // a warning. %1 and %2 are places for values and their numbers carry meaning: in closedOpensOn
    // %1 is the day and %2 the time, giving "Gesloten · opent maandag om 09:00". That sentence
    // needs the lower-case day of mondayInText, since Dutch writes weekdays small mid-sentence,
    // while monday holds the capitalised form for standing alone. SpokenText turns the middle dot
    // and the spaces around it into a comma and a space, so keep that very character as the
    // separator.
    return {
        {u"appName"_s, u"Zelvano"_s},
        {u"menuScreen1"_s, u"Home"_s},
        {u"menuScreen2"_s, u"Showroom"_s},
        {u"menuScreen3"_s, u"Werken"_s},
        {u"menuScreen4"_s, u"Bedrijf"_s},
        {u"darkMode"_s, u"Helderheid"_s},
        {u"sideBarToggle"_s, u"Zijbalk Switch"_s},
        {u"orderFlower"_s, u"Bloemen Bestellen"_s},
        {u"foundation"_s, u"Stichting Zelvano"_s},
        {u"specialist"_s,
         u"Dé bloemenspecialist van Elsward en Moorvliet, met bijzondere boeketten gemaakt door bijzondere mensen."_s},
        {u"call"_s, u"Bel"_s},
        {u"text"_s, u"SMS"_s},
        {u"email"_s, u"Mail"_s},
        {u"companyintro"_s,
         u"Hoi, ik ben Marieke!\nIk stop al mijn inspiratie in mijn bloemen én in mijn medewerkers."_s},
        {u"companycontent1"_s,
         u"Bij Zelvano verkopen we niet alleen bloemen, we verkopen ook aandacht. Aandacht voor onze klanten, die met "
         u"een bos bloemen laten zien dat ze aan iemand denken. En aandacht voor onze medewerkers: bij ons krijgen zij "
         u"de ruimte om te laten zien wie ze zijn.\n\n"
         u"Onze bloemen zijn vrolijk en van goede kwaliteit, en we combineren ze stijlvol. Onze prijzen houden we "
         u"bewust laag, zodat aandacht voor iedereen betaalbaar blijft."_s},
        {u"companycontent2"_s,
         u"Ik ben Zelvano begonnen omdat ik mensen die anders zijn dan de norm een plek wil geven om te werken. In een "
         u"veilige omgeving die we op ieder mens afstemmen, komen zij echt tot bloei. Zo kwam Daan, die autisme heeft, "
         u"bij ons binnen zonder enige ervaring met bloemen. Vandaag is hij een uitstekende bloemist.\n\n"
         u"Ik ben trots op al onze medewerkers.\n"
         u"En ik ben dankbaar dat ik binnen onze stichting elke dag met hen mag werken."_s},
        {u"openinghours"_s, u"Openingstijden"_s},
        {u"addressElsward"_s, addressElsward()},
        {u"addressMoorvliet"_s, addressMoorvliet()},
        {u"monday"_s, u"Maandag"_s},
        {u"tuesday"_s, u"Dinsdag"_s},
        {u"wednesday"_s, u"Woensdag"_s},
        {u"thursday"_s, u"Donderdag"_s},
        {u"friday"_s, u"Vrijdag"_s},
        {u"saturday"_s, u"Zaterdag"_s},
        {u"sunday"_s, u"Zondag"_s},
        {u"shortday"_s, u"13:00 tot 18:00"_s},
        {u"longday"_s, u"09:00 tot 18:00"_s},
        {u"weekendday"_s, u"10:00 tot 17:00"_s},
        {u"closed"_s, u"GESLOTEN"_s},
        {u"moorvlietLongday"_s, u"09:30 tot 18:00"_s},
        {u"moorvlietWeekendday"_s, u"10:00 tot 17:00"_s},
        {u"openNowUntil"_s, u"Nu open · tot %1"_s},
        {u"closedOpensToday"_s, u"Gesloten · opent vandaag om %1"_s},
        {u"closedOpensTomorrow"_s, u"Gesloten · opent morgen om %1"_s},
        {u"closedOpensOn"_s, u"Gesloten · opent %1 om %2"_s},
        {u"closedTodayOpensTomorrow"_s, u"Vandaag gesloten · opent morgen om %1"_s},
        {u"closedTodayOpensOn"_s, u"Vandaag gesloten · opent %1 om %2"_s},
        {u"closedNoOpening"_s, u"Gesloten"_s},
        {u"openingTimeFormat"_s, u"HH:mm"_s},
        {u"mondayInText"_s, u"maandag"_s},
        {u"tuesdayInText"_s, u"dinsdag"_s},
        {u"wednesdayInText"_s, u"woensdag"_s},
        {u"thursdayInText"_s, u"donderdag"_s},
        {u"fridayInText"_s, u"vrijdag"_s},
        {u"saturdayInText"_s, u"zaterdag"_s},
        {u"sundayInText"_s, u"zondag"_s},
        {u"today"_s, u"vandaag"_s},
        {u"localeName"_s, u"nl_NL"_s},
        {u"hoursTimeFormatMorning"_s, u"HH:mm"_s},
        {u"hoursTimeFormat"_s, u"HH:mm"_s},
        {u"hoursRange"_s, u"%1 tot %2"_s},
        {u"newYearsDay"_s, u"Nieuwjaarsdag"_s},
        {u"easterMonday"_s, u"Tweede paasdag"_s},
        {u"kingsDay"_s, u"Koningsdag"_s},
        {u"christmasDay"_s, u"Eerste kerstdag"_s},
        {u"boxingDay"_s, u"Tweede kerstdag"_s},
        {u"specialDaysHeading"_s, u"Afwijkende openingstijden"_s},
        {u"specialDayRow"_s, u"%1: %2"_s},
        {u"specialDateFormat"_s, u"ddd d MMM"_s},
        {u"noticeHeading"_s, u"Mededeling"_s},
        {u"noticeHeadingFor"_s, u"Mededeling voor %1"_s},
        {u"route"_s, u"Route"_s},
        {u"routeTo"_s, u"Route naar %1"_s},
        {u"workLearn"_s, u"Werk en Leren"_s},
        {u"workHeader"_s, u"Werk en Leren onder begeleiding"_s},
        {u"headerText"_s,
         u"Stichting Zelvano biedt leer- en werkplekken aan mensen met een afstand tot de arbeidsmarkt, en "
         u"dagbesteding aan mensen met een verstandelijke of lichamelijke beperking.\n\n"
         u"Zo zetten we ons in om de levensomstandigheden van kwetsbare mensen te verbeteren."_s},
        {u"subHeader"_s,
         u"Ben je op zoek naar dagbesteding, een werkplek of een leerplek, voor jezelf of voor iemand anders?"_s},
        {u"dagbesteding"_s, u"Dagbesteding"_s},
        {u"dagbestedingText"_s,
         u"Bij ons vind je een veilige en stimulerende omgeving waarin iedereen zich op zijn eigen niveau ontwikkelt. "
         u"Met begeleiding leer je nieuwe vaardigheden en houd je vast wat je al kunt."_s},
        {u"werkplek"_s, u"Werkplek"_s},
        {u"werkplekText"_s,
         u"Mensen met een arbeidsbeperking willen net zo graag werken als ieder ander en willen van betekenis "
         u"zijn. Een werkplek in onze winkel is echt werk: je bindt boeketten, helpt klanten en zorgt mee voor de "
         u"bloemen."_s},
        {u"leerplek"_s, u"Leerplek"_s},
        {u"leerplekText"_s, u"Op een leerplek draait het om allebei: ervaring opdoen én je leerdoelen halen."_s},
        {u"contactUs"_s, u"Neem contact op"_s},
        {u"thisApp"_s, u"Over deze App"_s},
        {u"back"_s, u"Terug"_s},
        {u"selected"_s, u"geselecteerd"_s},
        {u"destinationSelected"_s, u"%1, geselecteerd"_s},
        {u"whatsappDescription"_s, u"Opent een gesprek met Zelvano in WhatsApp"_s},
        {u"smsDescription"_s, u"Opent een sms aan Zelvano"_s},
        {u"darkModeName"_s, u"Donkere modus"_s},
        {u"brightnessDescription"_s, u"Helderheid. Schakelt tussen lichte en donkere modus."_s},
        {u"lightModeName"_s, u"Lichte modus"_s},
        {u"photoHomeHeader"_s, u"Bloemen bij Zelvano"_s},
        {u"photoPeopleAtTable"_s, u"Bijzondere mensen van Zelvano maken boeketten aan de werktafel"_s},
        {u"photoPersonInGreenhouse"_s, u"Een van de bijzondere mensen van Zelvano met een boeket in de kas"_s},
        {u"photoPersonInShop"_s, u"Een van de bijzondere mensen van Zelvano met een boeket in de winkel"_s},
        {u"photoShopInside"_s, u"In de winkel van Zelvano in Elsward"_s},
        {u"photoShopOutside"_s, u"De winkel van Zelvano in Elsward, vanaf de straat"_s},
        {u"aboutLogo"_s, u"Logo van Zelvano"_s},
        {u"poweredBy"_s, u"Badge: powered by Zelvano"_s},
        {u"poweredByLink"_s, u"Website van de ontwikkelaar, %1"_s},
        {u"poweredByDescription"_s, u"Opent de website van de ontwikkelaar in de browser"_s},
        {u"photoWorkLearn"_s, u"Werken en leren bij Zelvano"_s},
        {u"photoCompany"_s, u"In de bloemenwinkel van Zelvano"_s},
        {u"photoBouquet"_s, u"Boeket %1"_s},
    };
}

// The British English texts, which double as the fallback: appTranslations() names en_GB as its
// second locale, so a German device, with no map for de_DE or "de", is answered from here. Other
// English locales arrive by language: en_US finds no map of its own name and takes the one filed
// under "en". A key missing here has nothing behind it: on an English device text() returns the
// bare key, even when the Dutch map holds it. A new key therefore needs its English text first of
// all.
QHash<QString, QString> britishEnglish()
{
    // The time formats are Qt patterns, and "ap" switches h and hh to the 12-hour clock.
    // hoursTimeFormatMorning pads the hour and hoursTimeFormat does not: 9:00 through the first
    // and 18:00 through the second, put into hoursRange, give "09:00 am to 6:00 pm", the wording
    // of longday. With the padded pattern 13:00 would read "01:00 pm", unlike shortday. The Dutch
    // map can use HH:mm for both, because its fixed texts pad on a 24-hour clock. Fixed hours and
    // patterns are separate entries, so a change of style must be made in both.
    return {
        {u"appName"_s, u"Zelvano"_s},
        {u"menuScreen1"_s, u"Home"_s},
        {u"menuScreen2"_s, u"Showroom"_s},
        {u"menuScreen3"_s, u"Work"_s},
        {u"menuScreen4"_s, u"Company"_s},
        {u"darkMode"_s, u"Brightness"_s},
        {u"sideBarToggle"_s, u"Toggle Sidebar"_s},
        {u"orderFlower"_s, u"Order Flowers"_s},
        {u"foundation"_s, u"Zelvano Foundation"_s},
        {u"specialist"_s,
         u"The flower specialist in Elsward and Moorvliet, with special bouquets made by special people."_s},
        {u"call"_s, u"Call"_s},
        {u"text"_s, u"Text"_s},
        {u"email"_s, u"Email"_s},
        {u"companyintro"_s, u"Hi, I'm Marieke!\nI put all my inspiration into my flowers and into my staff."_s},
        {u"companycontent1"_s,
         u"At Zelvano we don't only sell flowers, we sell attention too. Attention for our customers, who use a bunch "
         u"of flowers to show someone they are thinking of them. And attention for our staff: here they get the room "
         u"to show who they are.\n\n"
         u"Our flowers are cheerful and of good quality, and we combine them with style. We keep our prices low on "
         u"purpose, so that attention stays affordable for everyone."_s},
        {u"companycontent2"_s,
         u"I started Zelvano because I want to give people who differ from the norm a place to work. In a safe setting "
         u"that we fit to each person, they truly flourish. Daan, who has autism, came to us without any experience of "
         u"flowers. Today he is an excellent florist.\n\n"
         u"I am proud of all our staff.\n"
         u"And I am grateful that I get to work with them every day within our foundation."_s},
        {u"openinghours"_s, u"Opening hours"_s},
        {u"addressElsward"_s, addressElsward()},
        {u"addressMoorvliet"_s, addressMoorvliet()},
        {u"monday"_s, u"Monday"_s},
        {u"tuesday"_s, u"Tuesday"_s},
        {u"wednesday"_s, u"Wednesday"_s},
        {u"thursday"_s, u"Thursday"_s},
        {u"friday"_s, u"Friday"_s},
        {u"saturday"_s, u"Saturday"_s},
        {u"sunday"_s, u"Sunday"_s},
        {u"shortday"_s, u"1:00 pm to 6:00 pm"_s},
        {u"longday"_s, u"09:00 am to 6:00 pm"_s},
        {u"weekendday"_s, u"10:00 am to 5:00 pm"_s},
        {u"closed"_s, u"CLOSED"_s},
        {u"moorvlietLongday"_s, u"09:30 am to 6:00 pm"_s},
        {u"moorvlietWeekendday"_s, u"10:00 am to 5:00 pm"_s},
        {u"openNowUntil"_s, u"Open now · until %1"_s},
        {u"closedOpensToday"_s, u"Closed · opens today at %1"_s},
        {u"closedOpensTomorrow"_s, u"Closed · opens tomorrow at %1"_s},
        {u"closedOpensOn"_s, u"Closed · opens %1 at %2"_s},
        {u"closedTodayOpensTomorrow"_s, u"Closed today · opens tomorrow at %1"_s},
        {u"closedTodayOpensOn"_s, u"Closed today · opens %1 at %2"_s},
        {u"closedNoOpening"_s, u"Closed"_s},
        {u"openingTimeFormat"_s, u"h:mm ap"_s},
        {u"mondayInText"_s, u"Monday"_s},
        {u"tuesdayInText"_s, u"Tuesday"_s},
        {u"wednesdayInText"_s, u"Wednesday"_s},
        {u"thursdayInText"_s, u"Thursday"_s},
        {u"fridayInText"_s, u"Friday"_s},
        {u"saturdayInText"_s, u"Saturday"_s},
        {u"sundayInText"_s, u"Sunday"_s},
        {u"today"_s, u"today"_s},
        {u"localeName"_s, u"en_GB"_s},
        {u"hoursTimeFormatMorning"_s, u"hh:mm ap"_s},
        {u"hoursTimeFormat"_s, u"h:mm ap"_s},
        {u"hoursRange"_s, u"%1 to %2"_s},
        {u"newYearsDay"_s, u"New Year's Day"_s},
        {u"easterMonday"_s, u"Easter Monday"_s},
        {u"kingsDay"_s, u"King's Day"_s},
        {u"christmasDay"_s, u"Christmas Day"_s},
        {u"boxingDay"_s, u"Boxing Day"_s},
        {u"specialDaysHeading"_s, u"Special opening hours"_s},
        {u"specialDayRow"_s, u"%1: %2"_s},
        {u"specialDateFormat"_s, u"ddd d MMM"_s},
        {u"noticeHeading"_s, u"Notice"_s},
        {u"noticeHeadingFor"_s, u"Notice for %1"_s},
        {u"route"_s, u"Route"_s},
        {u"routeTo"_s, u"Route to %1"_s},
        {u"workLearn"_s, u"Work and Learn"_s},
        {u"workHeader"_s, u"Work and Learning under supervision"_s},
        {u"headerText"_s,
         u"The Zelvano Foundation offers learning places and workplaces to people at a distance from the labour "
         u"market, and day activities to people with an intellectual or physical disability.\n\n"
         u"In this way we work to improve the living conditions of vulnerable people."_s},
        {u"subHeader"_s,
         u"Are you looking for day activities, a workplace or a learning place, for yourself or for someone else?"_s},
        {u"dagbesteding"_s, u"Daytime activities"_s},
        {u"dagbestedingText"_s,
         u"With us you find a safe and stimulating setting in which everyone develops at their own level. With "
         u"support you learn new skills and keep the ones you already have."_s},
        {u"werkplek"_s, u"Workplace"_s},
        {u"werkplekText"_s,
         u"People with an occupational disability are just as eager to work as anyone else and want to be useful. A "
         u"workplace in our shop is real work: you make bouquets, help customers and help look after the flowers."_s},
        {u"leerplek"_s, u"Learning Place"_s},
        {u"leerplekText"_s, u"A learning place is about both: gaining experience and reaching your learning goals."_s},
        {u"contactUs"_s, u"Contact us"_s},
        {u"thisApp"_s, u"About this app"_s},
        {u"back"_s, u"Back"_s},
        {u"selected"_s, u"selected"_s},
        {u"destinationSelected"_s, u"%1, selected"_s},
        {u"whatsappDescription"_s, u"Opens a WhatsApp chat with Zelvano"_s},
        {u"smsDescription"_s, u"Opens a text message to Zelvano"_s},
        {u"darkModeName"_s, u"Dark mode"_s},
        {u"brightnessDescription"_s, u"Brightness. Switches between light and dark mode."_s},
        {u"lightModeName"_s, u"Light mode"_s},
        {u"photoHomeHeader"_s, u"Flowers at Zelvano"_s},
        {u"photoPeopleAtTable"_s, u"Special people of Zelvano arranging bouquets at a work table"_s},
        {u"photoPersonInGreenhouse"_s, u"One of Zelvano's special people with a bouquet in the greenhouse"_s},
        {u"photoPersonInShop"_s, u"One of Zelvano's special people with a bouquet in the shop"_s},
        {u"photoShopInside"_s, u"Inside the Zelvano shop in Elsward"_s},
        {u"photoShopOutside"_s, u"The Zelvano shop in Elsward, from the street"_s},
        {u"aboutLogo"_s, u"Zelvano logo"_s},
        {u"poweredBy"_s, u"Badge: powered by Zelvano"_s},
        {u"poweredByLink"_s, u"Developer's website, %1"_s},
        {u"poweredByDescription"_s, u"Opens the developer's website in the browser"_s},
        {u"photoWorkLearn"_s, u"Working and learning at Zelvano"_s},
        {u"photoCompany"_s, u"In the Zelvano flower shop"_s},
        {u"photoBouquet"_s, u"Bouquet %1"_s},
    };
}

} // namespace

// Assembles the table from the two builder functions and hands it over by value. Each call hashes
// every entry of both maps again, so read texts through appTranslations(), whose static lookup
// calls this once, on first use, rather than calling it per text. To add a language, write a
// builder like the two above and give it a row in the list.
TranslationTable Languages::keys()
{
    // Names are stored as written, while the lookup puts the requested locale into canonical form,
    // so a row must already read lower-case language, underscore, upper-case country. The language
    // is what stands before the first underscore: "nl_NL" is filed under "nl" too, but "nl-NL"
    // would be filed whole and nl_BE would miss it. Row order matters once two rows share a
    // language: an en_US row after en_GB would take over "en", and en_AU would then get the
    // American texts, while en_GB would still find its own map by full name.
    return {
        {u"nl_NL"_s, dutch()},
        {u"en_GB"_s, britishEnglish()},
    };
}
