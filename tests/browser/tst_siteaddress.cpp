#include "../Text.h"
#include "PublicSuffixes.h"
#include "SiteAddress.h"

#include <QRegularExpression>
#include <QTest>

class TestSiteAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withScheme_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "bank.example/login"
                              << "http://bank.example/login";
        QTest::newRow("http") << "http://bank.example"
                              << "http://bank.example";
        QTest::newRow("https") << "https://bank.example"
                               << "https://bank.example";
        QTest::newRow("capitals") << "HTTPS://Bank.example"
                                  << "HTTPS://Bank.example";
        QTest::newRow("spaces around") << " https://bank.example\n"
                                       << "https://bank.example";
        QTest::newRow("another scheme") << "ftp://bank.example"
                                        << "http://ftp://bank.example";
        QTest::newRow("http in the name") << "http.example"
                                          << "http://http.example";
    }
    void withScheme()
    {
        QFETCH(QString, address);
        QTEST(SiteAddress::withScheme(address), "expected");
    }

    void host_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *address, const char *expected) {
            QTest::addRow("%s", address)
                << QString::fromUtf8(address) << QString::fromUtf8(expected);
        };
        row("https://www.bank.example/a?b#c", "www.bank.example");
        row("HTTPS://WWW.Bank.Example", "www.bank.example");
        row("https://bank.example./", "bank.example");
        row("https://me:pw@bank.example:8443/", "bank.example");
        row("https://bank.example@evil.test/", "evil.test");
        row("https://bank.example:443@evil.test/", "evil.test");
        row("https://evil.test/@bank.example", "evil.test");
        row(u8"https://Bücher.example/", "xn--bcher-kva.example");
        row("https://xn--bcher-kva.example/", "xn--bcher-kva.example");
        row("https://bank.example/a|b[1]?q={x}\\y z", "bank.example");
        row("https://my_host.bank.example/", "my_host.bank.example");
        row("http://10.20.0.1:8080/", "10.20.0.1");
        row("http://127.1/", "127.0.0.1");
        row("http://[0:0::1]:8080/", "::1");
        row("http://nas.2ndfloor/", "nas.2ndfloor");
        row("http://localhost:3000", "localhost");

        const char *const noPages[] = {"https://",
                                       "http://:80/",
                                       "",
                                       "bank.example",
                                       "https://bank.example../",
                                       "https://bank..example/",
                                       "https://1.2.3.4.5/",
                                       "https://bank.example.0x7f/",
                                       "https://1.2.3.256/",
                                       "https://bank.example:65536/",
                                       "http://javascript:alert(1)",
                                       "https://bank example/",
                                       "https://bank\t.example/",
                                       "https://bank.example\\@evil.test/",
                                       u8"https://straße.example/",
                                       "https://stra%C3%9Fe.example/",
                                       "https://bank.example%2F.evil.test/",
                                       u8"https://bank\u200D.example/",
                                       "blob:https://bank.example/1-2-3",
                                       "data:text/html,https://bank.example/",
                                       "file:///home/me/login.html",
                                       "javascript:'https://bank.example/'",
                                       "about:blank",
                                       "view-source:https://bank.example/",
                                       "chrome://settings/",
                                       "moz-extension://bank.example/",
                                       "ftp://bank.example/"};
        for (const char *address : noPages)
            row(address, "");
    }
    void host()
    {
        QFETCH(QString, address);
        const std::optional<SiteAddress> site = SiteAddress::parse(address);
        QTEST(site ? site->host() : QString(QLatin1String("")), "expected");
    }

    void mayFill_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("expected");
        const auto row = [](const char *login, const char *page, bool expected) {
            QTest::addRow("%s in %s", login, page)
                << QString::fromUtf8(login) << QString::fromUtf8(page) << expected;
        };
        row("https://bank.example", "https://bank.example/login", true);
        row("https://www.bank.example", "https://login.bank.example/", true);
        row("https://bank.example", "https://bank.example:8443/", true);
        row("https://BANK.example", "https://bank.example./", true);
        row("https://ana:pw@WWW.bank.example.:443/a?b#c", "https://bank.example/", true);
        row(u8"https://xn--bcher-kva.example", u8"https://BÜCHER.example./", true);
        row("bank.example", "http://bank.example/", true);
        row("bank.example", "https://bank.example/", true);
        row("http://bank.example", "https://bank.example/", true);
        row("https://www.bank.co.uk", "https://my.bank.co.uk/", true);
        row(u8"https://bücher.example", "https://xn--bcher-kva.example/", true);
        row(u8"https://a.公司.cn", "https://xn--55qx5d.cn/", false);
        row("https://a.xn--55qx5d.cn", "https://b.xn--55qx5d.cn/", false);

        row("https://bank.example", "http://bank.example/", false);
        row("HTTPS://bank.example", "http://bank.example/", false);
        row("https://bank.example", "https://evilbank.example/", false);
        row("https://bank.example", "https://bank.example.evil.test/", false);
        row("https://bank.example", "https://bank.example@evil.test/", false);
        row("https://bank.example", "https://evil.test/?https://bank.example/", false);
        row("https://bank.example", "https://bank.test/", false);
        row("https://bank.co.uk", "https://evil.co.uk/", false);
        row("https://co.uk", "https://evil.co.uk/", false);
        row("https://me.github.io", "https://evil.github.io/", false);
        row("https://github.io", "https://evil.github.io/", false);
        row("https://me.github.io", "https://github.io/", false);
        row("https://alice.replit.app", "https://mallory.replit.app/", false);
        row("https://alice.replit.app", "https://www.alice.replit.app/", true);
        row("https://me.hf.space", "https://evil.hf.space/", false);
        row("https://me.lovable.app", "https://evil.lovable.app/", false);
        row("https://me.deno.net", "https://evil.deno.net/", false);
        row("https://www.city.kawasaki.jp", "https://city.kawasaki.jp/", true);
        row("https://a.b.kawasaki.jp", "https://c.b.kawasaki.jp/", false);

        row("127.0.0.1", "http://127.0.0.1/", true);
        row("127.0.0.1", "http://10.20.0.1/", false);
        row("127.0.0.1:8080", "http://127.0.0.1:8080/", true);
        row("127.0.0.1:80", "http://127.0.0.1/", true);
        row("127.0.0.1:8080", "http://127.0.0.1:9090/", false);
        row("http://127.0.0.1", "https://127.0.0.1/", false);
        row("http://[::1]:3000", "http://[0:0:0:0:0:0:0:1]:3000/", true);
        row("http://[::1]:3000", "http://[::2]:3000/", false);
        row("http://[::1]:3000", "http://[::1]:3001/", false);
        row("localhost:3000", "http://localhost:3000/", true);
        row("localhost:3000", "http://localhost:4000/", false);
        row("a.localhost:3000", "http://b.localhost:3000/", false);
        row("router", "http://router/", true);
        row("router", "http://router:8080/", false);
        row("router", "http://nas/", false);

        row("ftp://bank.example", "http://ftp/", false);
        row("ftp://bank.example", "http://bank.example/", false);
        row("javascript://bank.example", "http://javascript/", false);

        row("https://bank.example", "", false);
        row("https://bank.example", "bank.example", false);
        row("https://bank.example", "about:blank", false);
        row("https://bank.example", "blob:https://bank.example/1", false);
        row("", "", false);
        row("", "http:///", false);
    }
    void mayFill()
    {
        QFETCH(QString, login);
        QFETCH(QString, page);
        QTEST(mayFillLogin(login, page), "expected");
    }

    void unreadableList()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Can't read the list"_s));
        const PublicSuffixes suffixes(":/absent"_s);
        QCOMPARE(suffixes.registrableDomain("www.bank.co.uk"_s), "bank.co.uk"_s);
    }
};

QTEST_APPLESS_MAIN(TestSiteAddress)
#include "tst_siteaddress.moc"
