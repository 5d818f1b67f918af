// Under English, Polish and French, each chosen by the locale the program
// starts under, and under German for the pictures beside them: no text of
// another language on the planning program's screens, in its message
// boxes, the toolkit's dialogs and its two PDFs (see OneLanguage.h).
#include "OneLanguage.h"

class TestOneLanguage : public QObject {
    Q_OBJECT
private slots:
    void no_text_of_another_language_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("en") << QStringLiteral("en_GB.UTF-8") << 1;
        QTest::newRow("pl") << QStringLiteral("pl_PL.UTF-8") << 2;
        QTest::newRow("fr") << QStringLiteral("fr_FR.UTF-8") << 6;
        QTest::newRow("de") << QStringLiteral("de_DE.UTF-8") << 0;
    }

    /// German (and English) texts on English, Polish and French screens,
    /// in the toolkit's dialogs and in the two PDFs.
    void no_text_of_another_language()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        const QByteArray tag = QTest::currentDataTag();
        const QByteArray loc = locale.toLatin1();
        one_language::run_row({tag.constData(), loc.constData(), nullptr, language}, QStringLiteral("one_language"));
    }
};

PONTIX_TEST_MAIN(TestOneLanguage)
#include "tst_one_language.moc"
