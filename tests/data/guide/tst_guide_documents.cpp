// The fire-protection guide documents the build writes beside the program
// (Data/BSLF_<code>.pdf): one per language of the guide button, each in its
// own language from cover to last page, with every chapter's page.
#include "screenshot.h"
#include "testmain.h"

#include "TextStore.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The document's text with its line breaks and runs of blanks as one blank:
// a title the page wraps still reads as one.
QString document_text(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
}

QString page_text(const QString& pdf, int page)
{
    const QString p = QString::number(page);
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), p, QStringLiteral("-l"), p, pdf, QStringLiteral("-")})
        .simplified();
}

QString guide_file(const QString& code)
{
    return QDir(pontix_test::install_dir()).filePath(QStringLiteral("Data/BSLF_%1.pdf").arg(code));
}

}  // namespace

class TestGuideDocuments : public QObject {
    Q_OBJECT

    TextStore store_;

private slots:
    void initTestCase()
    {
        store_.load(QDir(pontix_test::install_dir()).filePath(QStringLiteral("Data/texts")));
    }

    void written_in_its_language_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("name");     // the guide's name on every page
        QTest::addColumn<QString>("chapter");  // a chapter as the contents list it
        QTest::newRow("DE") << "DE" << int(TextStore::DE) << QString::fromUtf8("Brandschutzleitfaden")
                            << QString::fromUtf8("9.2 - Deckenverankerung von Montageschienen");
        QTest::newRow("EN") << "EN" << int(TextStore::GB) << QString::fromUtf8("Fire protection guide")
                            << QString::fromUtf8("9.2 - Ceiling anchoring of mounting rails");
        QTest::newRow("PL") << "PL" << int(TextStore::PL) << QString::fromUtf8("Poradnik ochrony przeciwpożarowej")
                            << QString::fromUtf8("9.5 - Mocowanie szyn montażowych do ściany");
        QTest::newRow("FR") << "FR" << int(TextStore::FR) << QString::fromUtf8("Guide de protection incendie")
                            << QString::fromUtf8("9.5 - Fixation murale des rails de montage");
        QTest::newRow("CZ") << "CZ" << int(TextStore::CZ) << QString::fromUtf8("Průvodce požární ochranou")
                            << QString::fromUtf8("2.3 - Přehled a poznámky ke změnám norem");
        QTest::newRow("HU") << "HU" << int(TextStore::HU) << QString::fromUtf8("Tűzvédelmi útmutató")
                            << QString::fromUtf8("9.9 - Tűzvédelmi falátvezetések");
        QTest::newRow("ES") << "ES" << int(TextStore::SP) << QString::fromUtf8("Guía de protección contra incendios")
                            << QString::fromUtf8("6.3 - Cargas de servicio y carga de tracción máx. en caso de incendio (2)");
    }
    /// The guide button found no document in any language: the installation
    /// held no guide.
    void written_in_its_language()
    {
        QFETCH(QString, code);
        QFETCH(int, list);
        QFETCH(QString, name);
        QFETCH(QString, chapter);
        const QString pdf = guide_file(code);
        QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf + " was not written"));
        const QString text = document_text(pdf);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");

        // A cover and one page per chapter in order, the guide's name on each.
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+12\\b"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") + QRegularExpression::escape(name))),
                 qPrintable(info));
        const QString word = store_.text(list, 788).simplified();  // "Kapitel"
        const QStringList chapters = {"2.3", "4.1", "6.2", "6.3", "7.1", "7.2", "8.1", "9.2", "9.3", "9.5", "9.9"};
        for (int page = 1; page <= 12; ++page) {
            const QString shown = page_text(pdf, page);
            QVERIFY2(shown.contains(name), qPrintable(QStringLiteral("page %1 reads: %2").arg(page).arg(shown)));
            if (page > 1)
                QVERIFY2(shown.contains(word + QLatin1Char(' ') + chapters.at(page - 2)),
                         qPrintable(QStringLiteral("page %1 reads: %2").arg(page).arg(shown)));
        }
        QVERIFY2(text.contains(chapter), qPrintable(text.left(2000)));

        // Every chapter's title in the language; none of the German ones in
        // another language.
        for (int n = 1072; n <= 1081; ++n) {
            const QString title = store_.text(list, n).simplified();
            QVERIFY2(text.contains(title), qPrintable(QStringLiteral("text %1 \"%2\" is missing").arg(n).arg(title)));
            if (list != TextStore::DE) {
                const QString german = store_.text(TextStore::DE, n).simplified();
                QVERIFY2(!text.contains(german), qPrintable(QStringLiteral("German \"%1\"").arg(german)));
            }
        }

        // Each chapter page shows the chapter's page of the guide as a picture.
        const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .filter(QRegularExpression(QStringLiteral("\\bimage\\s+420\\s+594\\b")));
        QCOMPARE(images.size(), 11);
    }
};

PONTIX_TEST_MAIN(TestGuideDocuments)
#include "tst_guide_documents.moc"
