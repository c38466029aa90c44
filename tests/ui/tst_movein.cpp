#include "UiTesting.h"
#include "main/MainView.h"
#include "movein/MoveInDialog.h"
#include "movein/MoveInTexts.h"
#include "style/Theme.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace {

const QByteArray head = "name,url,username,password,note\n";

struct Program
{
    Program()
        : dialog(
              [this] {
                  if (!test.createSafe())
                      qFatal("No safe to test with");
                  test.core.currentSafe()->saveChanges();
                  return MoveInDialog::Parts{test.core, asker.asker(),
                                             [this](QWidget *) { return file; },
                                             [this](QWidget *, const QString &) { return target; }};
              }(),
              theme, nullptr)
        , file(test.path("passwords.csv"))
        , target(test.path("target.txt"))
    {
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("No active window");
    }

    void write(const QByteArray &bytes) const { test.file("passwords.csv", bytes); }
    /// Chooses the file by keyboard and waits until a control of the next page is there.
    bool choose(const QByteArray &bytes, const char *control = "addButton")
    {
        write(bytes);
        press("chooseFileButton");
        return waitFor(control);
    }
    void press(const char *button)
    {
        find<QPushButton>(dialog, button)->setFocus();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    }
    bool waitFor(const char *control) const
    {
        const auto *shown = find<QWidget>(dialog, control);
        return QTest::qWaitFor([shown] { return shown->isVisible(); });
    }
    QString text(const char *label) const { return find<QLabel>(dialog, label)->text(); }
    QString report() const { return find<QPlainTextEdit>(dialog, "moveInReport")->toPlainText(); }

    /// What the disk holds: "title|user name|password" each.
    QStringList onDisk() const
    {
        GPMSafe other;
        if (!other.open(test.core.currentSafe()->folder()) || !other.unlock(testPassword))
            return {"?"_s};
        QStringList all;
        for (const PMListItem *item : other.items())
            all.append(QStringList{item->title(), item->property("login").toString(),
                                   item->property("password").toString()}
                           .join(QLatin1Char('|')));
        all.sort();
        return all;
    }

    static QByteArray rows(int count)
    {
        QByteArray bytes = head;
        for (int i = 100; i < 100 + count; ++i)
            bytes += "T%1,https://t%1.example,ana,pw%1,\n"_s.arg(i).toUtf8();
        return bytes;
    }
    void add() { press("addButton"); }
    /// Begins to add 90 logins; some have come in and some have not.
    bool beginToAdd()
    {
        if (!choose(rows(90)))
            return false;
        add();
        const auto *bar = find<QProgressBar>(dialog, "moveInBar");
        return QTest::qWaitFor([bar] { return bar->value() > 0; });
    }
    bool end()
    {
        add();
        return waitFor("closeMoveInButton");
    }

    TestCore test;
    Theme theme;
    TestAsker asker;
    MoveInDialog dialog;
    QString file;
    QString target;
};

} // namespace

class TestMoveIn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromFileToSafe()
    {
        Program program;
        const QString there = program.test.addLogin("There"_s);
        program.test.login(there)->setUrl("https://there.example"_s);
        QVERIFY(program.choose(head + "New,https://new.example,ana,secret-1,\n"
                                      "Twice,there.example,ana,secret of There,\n"
                                      "Again,there.example,ana,secret-2,\n"
                                      ",android://x@com.shop/,bob,secret-3,\n"
                                      "Short,row\n"
                                      "Unwanted,https://no.example,ana,secret-4,\n"));
        QVERIFY(program.text("moveInFile").contains(QLatin1String("export of a browser")));
        QCOMPARE(program.text("moveInCounts"),
                 "3 logins will be added · 1 are already there · 2 unreadable"_s);

        // By keyboard: the unwanted one is left out, a wrong one stays out.
        auto *table = find<QTableView>(program.dialog, "moveInTable");
        QCOMPARE(program.dialog.focusWidget(), table);
        QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_Space);
        QTest::keyClick(table, Qt::Key_Up);
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(program.text("moveInCounts"), "2 logins will be added · 1 are already "
                                               "there · 2 unreadable · 1 left out"_s);
        program.press("selectNoneButton");
        QVERIFY(!find<QPushButton>(program.dialog, "addButton")->isEnabled());
        for (const int row : {0, 2}) {
            table->setCurrentIndex(table->model()->index(row, 0));
            QTest::keyClick(table, Qt::Key_Space);
        }
        QVERIFY(program.end());

        QCOMPARE(program.text("moveInTitle"), "2 logins came in"_s);
        const QString report = program.report();
        for (const char *part :
             {"Already there (1)\nRow 3: Twice", "Not a web address (1)\nRow 5: android://com.shop",
              "Wrong number of columns (1)\nRow 6", "Not chosen (1)\nRow 7: Unwanted"})
            QVERIFY2(report.contains(QLatin1String(part)), part);
        QVERIFY(!report.contains(QLatin1String("secret")));
        QVERIFY(program.test.core.saveCurrentSafe());
        QCOMPARE(program.onDisk(), (QStringList{"Again|ana|secret-2"_s, "New|ana|secret-1"_s,
                                                "There|ana|secret of There"_s}));

        program.press("saveReportButton");
        QFile saved(program.target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), report);
    }

    void cancelMidway()
    {
        Program program;
        QVERIFY(program.beginToAdd());
        QTest::keyClick(&program.dialog, Qt::Key_Escape);
        QVERIFY(program.waitFor("closeMoveInButton"));
        const int came = program.onDisk().size();
        QVERIFY(came > 0 && came < 90);
        QCOMPARE(program.test.core.currentSafe()->itemCount(), came);
        QCOMPARE(program.text("moveInTitle"), "%1 logins came in"_s.arg(came));
        QVERIFY(program.report().contains(
            "Not added before you cancelled (%1)\nRow %2"_s.arg(90 - came).arg(came + 2)));

        // The same file again brings the others.
        program.dialog.readFile(program.file);
        QVERIFY(program.waitFor("addButton"));
        QCOMPARE(program.text("moveInCounts"),
                 "%1 logins will be added · %2 are already there"_s.arg(90 - came).arg(came));
        QVERIFY(program.end());
        QCOMPARE(program.onDisk().size(), 90);
    }

    void lockMidway()
    {
        Program program;
        QVERIFY(program.beginToAdd());
        QSignalSpy told(&program.test.core, &GPMAppCore::message);
        program.test.core.lockCurrentSafe();
        QVERIFY(!program.dialog.isVisible());
        QCOMPARE(told.size(), 1);
        const int came = program.onDisk().size();
        QVERIFY(came > 0 && came < 90);
        QCOMPARE(told.first().first().toString(), "%1 logins came in"_s.arg(came));
    }

    void lockThatCannotSave()
    {
        Program program;
        QVERIFY(program.beginToAdd());
        QSignalSpy told(&program.test.core, &GPMAppCore::message);
        program.test.withoutFolder([&program] { program.test.core.lockCurrentSafe(); }, false);
        const int came = program.onDisk().size();
        const QString heading = "%1 logins came in"_s.arg(came);
        QVERIFY(std::any_of(told.begin(), told.end(), [&heading](const QList<QVariant> &message) {
            return message.first().toString() == heading;
        }));
    }

    void lockWhileChoosingAFile()
    {
        TestCore test;
        QVERIFY(test.createSafe());
        const Theme theme;
        QWidget window;
        window.show();
        MoveInDialog::open(test.core, theme, &window);
        const QPointer<MoveInDialog> dialog(window.findChild<MoveInDialog *>());
        bool shown = false;
        QTimer::singleShot(0, &window, [&] {
            shown = dialog->findChild<QFileDialog *>();
            test.core.lockCurrentSafe();
        });
        find<QPushButton>(*dialog, "chooseFileButton")->click();
        QVERIFY(shown);
        QVERIFY(!dialog);
    }

    void fullDisk()
    {
        Program program;
        QVERIFY(program.choose(Program::rows(90)));
        program.test.withoutFolder([&program] { QVERIFY(program.end()); });
        QCOMPARE(program.text("moveInTitle"), "Nothing came in"_s);
        QVERIFY(program.text("moveInTrouble").contains(QLatin1String("could not be written")));
        QVERIFY(program.report().contains(QLatin1String("Not written to the disk (90)")));
    }

    void cardsAndNotes()
    {
        Program program;
        QVERIFY(program.choose(
            "{\"items\":[{\"type\":3,\"name\":\"Visa\",\"card\":{\"number\":\"4111 1111 1111 "
            "1111\"}},"
            "{\"type\":2,\"name\":\"Alarm\",\"notes\":\"1984\"},{\"type\":99,\"name\":\"x\"}]}"));
        const QAbstractItemModel &model = *find<QTableView>(program.dialog, "moveInTable")->model();
        QCOMPARE(model.index(0, 4).data().toString(), "Credit card"_s);
        QCOMPARE(model.index(1, 4).data().toString(), "Secure note"_s);
        QCOMPARE(model.index(2, 4).data().toString(), "Unknown kind"_s);
        // No whole number and no text of a note is shown.
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QString shown = model.index(row, column).data().toString();
                QVERIFY(!shown.contains(QLatin1String("1984")));
                QVERIFY(!shown.contains(QLatin1String("4111")));
            }
        }
        QCOMPARE(program.text("moveInCounts"), "2 items will be added · 1 unreadable"_s);
        QVERIFY(program.end());
        QVERIFY(program.report().contains(QLatin1String("Unknown kind (1)\nEntry 3: x")));
        QStringList secondLines;
        for (const PMListItem *item : program.test.core.currentSafe()->items())
            secondLines << item->secondaryText();
        secondLines.sort();
        QCOMPARE(secondLines, (QStringList{QString(), "•••• 1111"_s}));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size"); // -1: the file is gone
        QTest::addColumn<QString>("words");
        const auto row = [](const char *name, const QByteArray &bytes, const char *words,
                            qint64 size = 0) {
            QTest::newRow(name) << bytes << size << QString::fromLatin1(words);
        };
        row("empty", "", "The file is empty");
        row("names of columns alone", head, "There are no rows");
        row("a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "holds no text");
        row("cut short", head + "a,b,c,\"d", "ends in the middle");
        row("encrypted", "{\"encrypted\":true,\"items\":[]}", "is encrypted");
        row("other JSON", "{\"a\":1}", "no export that the program knows");
        row("too large", head, "is larger than", ImportReader::largestFile + 1);
        row("gone", head, "no longer there", -1);
    }
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, words);
        Program program;
        program.write(bytes);
        if (size > 0)
            QVERIFY(QFile::resize(program.file, size));
        if (size < 0)
            QVERIFY(QFile::remove(program.file));
        program.press("chooseFileButton");
        QVERIFY(program.waitFor("moveInMessage"));
        QVERIFY2(program.text("moveInMessage").contains(words),
                 qPrintable(program.text("moveInMessage")));
        // The next file is looked at as if nothing had been.
        QVERIFY(program.choose(Program::rows(1)));
    }

    void unknownColumns()
    {
        Program program;
        QVERIFY(program.choose("Konto;Kennung;Password\nMail;ana;pw\n", "useColumnsButton"));
        const QList<QComboBox *> choices =
            find<QWidget>(program.dialog, "columns")->findChildren<QComboBox *>();
        QCOMPARE(choices.size(), 3);
        choices[0]->setCurrentIndex(choices[0]->findData(QByteArray("title")));
        choices[1]->setCurrentIndex(choices[1]->findData(QByteArray("login")));
        program.press("useColumnsButton");
        QVERIFY(program.waitFor("addButton"));
        QVERIFY(program.end());
        QCOMPARE(program.onDisk(), QStringList{"Mail|ana|pw"_s});
    }

    void fileIsDeleted()
    {
        Program program;
        program.write(Program::rows(1));
        const QString link = program.test.folder.filePath("link.csv"_s);
        QVERIFY(QFile::link(program.file, link));
        program.dialog.readFile(link);
        QVERIFY(program.waitFor("addButton"));
        QVERIFY(program.end());
        program.asker.answer = 1;
        program.press("deleteFileButton");
        QVERIFY(QFile::exists(program.file));
        program.asker.answer = 0;
        program.press("deleteFileButton");
        // The passwords, and not the link to them.
        QVERIFY(!QFile::exists(program.file));
        QVERIFY(program.asker.asked.last().text.contains(QLatin1String("SSD")));
        QVERIFY(program.text("deleteAdvice").contains(QLatin1String("is deleted")));
    }

    void emptySafeLeadsHere()
    {
        TestCore test;
        const Theme theme;
        MainView view(test.core, theme);
        openWithSafe(view, test);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto *way = find<QPushButton>(view, "bringOverButton");
        QVERIFY(way->isVisible());
        way->setFocus();
        QTest::keyClick(way, Qt::Key_Return);
        QPointer<MoveInDialog> dialog(view.findChild<MoveInDialog *>());
        QVERIFY(dialog && dialog->isVisible());
        // It would show what the safe holds.
        test.core.lockCurrentSafe();
        QVERIFY(!dialog || !dialog->isVisible());
    }

    void shownAddresses_data()
    {
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *address, const char *shown) {
            QTest::newRow(address) << QString::fromLatin1(shown);
        };
        row("https://a.example/", "https://a.example");
        row("https://ana:secret@a.example:8443/x?token=secret#secret", "https://a.example:8443/x");
        row("https://a.example/@ana", "https://a.example/@ana");
        row("android://aGFzaA==@com.shop/", "android://com.shop");
        row("a.example", "a.example");
        row("", "");
    }
    void shownAddresses()
    {
        QFETCH(QString, shown);
        QCOMPARE(MoveInTexts::shownAddress(QLatin1String(QTest::currentDataTag())), shown);
    }
};

QTEST_MAIN(TestMoveIn)
#include "tst_movein.moc"
