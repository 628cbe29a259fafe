/*
 * Compares the URLs that ContactAddresses builds with strings joined directly from BuildSettings.
 * One table checks the text of the addresses, and another checks that each listed Contact value
 * leads to its own address. Expected texts follow the settings, so other contact details still
 * pass as long as the phone number is a plus sign followed by digits.
 */
#include "build_settings.h"
#include "theme/button_styling/contact_addresses.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

/// Tests of the addresses handed to the system to reach the business.
class TestContactAddresses : public QObject {
    Q_OBJECT

private slots:
    void addressForms_data();
    void addressForms();
    void phoneIsInternationalDigits();
    void emailSubjectTravelsPercentEncoded();
    void buttonsOpenTheirOwnAddress_data();
    void buttonsOpenTheirOwnAddress();
};

namespace {

QString setting(const char *value)
{
    return QString::fromUtf8(value);
}

// Drops the first character without looking at it, turning "+31612345678" into "31612345678".
// phoneIsInternationalDigits checks that this character is a plus sign.
QString phoneWithoutPlus()
{
    QString digits = setting(BuildSettings::phone);
    digits.remove(0, 1);
    return digits;
}

} // namespace

void TestContactAddresses::addressForms_data()
{
    QTest::addColumn<QUrl>("address");
    QTest::addColumn<QString>("expected");

    // Built by plain concatenation of the settings, so a QUrl quirk in the code would show.
    QTest::newRow("call") << ContactAddresses::call() << u"tel:"_s + setting(BuildSettings::phone);
    // Spaces must be written as %20: in a mailto address a "+" stands for itself, so a subject
    // encoded like a web form would show plus signs.
    QTest::newRow("email") << ContactAddresses::email()
                           << u"mailto:"_s + setting(BuildSettings::email) + u"?subject=Email%20via%20de%20App"_s;
    QTest::newRow("whatsapp: no plus") << ContactAddresses::whatsApp()
                                       << u"whatsapp://send?phone="_s + phoneWithoutPlus();
    QTest::newRow("sms") << ContactAddresses::sms() << u"sms:"_s + setting(BuildSettings::phone);
    QTest::newRow("facebook") << ContactAddresses::facebook() << setting(BuildSettings::facebookUrl);
    QTest::newRow("instagram") << ContactAddresses::instagram() << setting(BuildSettings::instagramUrl);
    QTest::newRow("order page") << ContactAddresses::orderPage()
                                << u"https://"_s + setting(BuildSettings::webDomain) +
                                       u"/webshop/item/bloemen-bestellen"_s;
}

void TestContactAddresses::addressForms()
{
    QFETCH(QUrl, address);
    QFETCH(QString, expected);
    QVERIFY(address.isValid());
    // The fully encoded form keeps escapes such as %20 visible; the default form of toString may
    // show them decoded.
    QCOMPARE(address.toString(QUrl::FullyEncoded), expected);
}

void TestContactAddresses::phoneIsInternationalDigits()
{
    // The forms above rely on the setting being a plus sign and digits; the defaults give these addresses.
    QVERIFY(QRegularExpression(u"^\\+[0-9]+$"_s).match(setting(BuildSettings::phone)).hasMatch());
    // The literal addresses hold only for this number, so a build with another one skips them and
    // relies on the table above.
    if (setting(BuildSettings::phone) == u"+31612345678"_s) {
        QCOMPARE(ContactAddresses::call().toString(QUrl::FullyEncoded), u"tel:+31612345678"_s);
        QCOMPARE(ContactAddresses::whatsApp().toString(QUrl::FullyEncoded), u"whatsapp://send?phone=31612345678"_s);
        QCOMPARE(ContactAddresses::sms().toString(QUrl::FullyEncoded), u"sms:+31612345678"_s);
    }
}

void TestContactAddresses::emailSubjectTravelsPercentEncoded()
{
    const QUrl email = ContactAddresses::email();
    QCOMPARE(email.scheme(), u"mailto"_s);
    QCOMPARE(email.path(), setting(BuildSettings::email));
    // Decoding gives back the readable subject, while the check below makes sure no bare space
    // remains in the encoded address.
    QCOMPARE(email.query(QUrl::FullyDecoded), u"subject=Email via de App"_s);
    QVERIFY(!email.toString(QUrl::FullyEncoded).contains(u' '));
}

void TestContactAddresses::buttonsOpenTheirOwnAddress_data()
{
    QTest::addColumn<Contact>("contact");
    QTest::addColumn<QUrl>("expected");

    // The expected side calls the functions whose text addressForms already checks, so a failure
    // here means a Contact value is paired with the wrong address.
    QTest::newRow("call") << Contact::Call << ContactAddresses::call();
    QTest::newRow("email") << Contact::Email << ContactAddresses::email();
    QTest::newRow("whatsapp") << Contact::WhatsApp << ContactAddresses::whatsApp();
    QTest::newRow("sms") << Contact::Sms << ContactAddresses::sms();
    QTest::newRow("facebook") << Contact::Facebook << ContactAddresses::facebook();
    QTest::newRow("instagram") << Contact::Instagram << ContactAddresses::instagram();
}

void TestContactAddresses::buttonsOpenTheirOwnAddress()
{
    QFETCH(Contact, contact);
    QFETCH(QUrl, expected);
    QCOMPARE(ContactAddresses::address(contact), expected);
}

QTEST_GUILESS_MAIN(TestContactAddresses)
#include "tst_contact_addresses.moc"
