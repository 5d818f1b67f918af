#include "report_fixture.h"
#include "testmain.h"
#include "Forms.h"
#include "ReportTexts.h"
#include "SysUtils.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

using namespace report_test;

namespace {

// The lines of a prepared text as they are printed, without the blank a
// line ends with where it wrapped.
QStringList printed_lines(const report::PreparedText& t)
{
    QStringList lines;
    const QString all = t.layout->text();
    for (int i = t.firstLine; i < t.firstLine + t.lineCount; ++i) {
        const QTextLine line = t.layout->lineAt(i);
        lines << all.mid(line.textStart(), line.textLength()).trimmed();
    }
    return lines;
}

// One data band bound to "Rows" with a header and a footer; each row prints
// its record number and the set's record count as the provider answers them.
const char* kRowsTemplate =
    "<page>\n"
    "  <band height='10'><text width='100' height='8'>Anfang</text></band>\n"
    "  <data-band dataset='rows' height='6'>\n"
    "    <header height='6'><text width='100' height='6'>Kopf</text></header>\n"
    "    <text width='100' height='6'>Zeile [nr] von [anzahl]</text>\n"
    "    <footer height='6'><text width='100' height='6'>Summe</text></footer>\n"
    "  </data-band>\n"
    "  <band height='10'><text width='100' height='8'>Ende</text></band>\n"
    "</page>";

}  // namespace

class TestReportLayout : public QObject {
    Q_OBJECT

private slots:
    void dataBandRepeatsPerRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none: band, header and footer left out") << 0 << QStringList{"Anfang", "Ende"};
        QTest::newRow("one") << 1 << QStringList{"Anfang", "Kopf", "Zeile 0 von 1", "Summe", "Ende"};
        QTest::newRow("three") << 3
                               << QStringList{"Anfang", "Kopf", "Zeile 0 von 3", "Zeile 1 von 3", "Zeile 2 von 3",
                                              "Summe", "Ende"};
    }

    void dataBandRepeatsPerRow()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "rows.xml", kRowsTemplate)));
        // The command names the set in its own spelling; the template in another.
        r.dataSet("Rows").setRangeEndCount(rows);
        r.setVariableProvider([&r](const QString& name) -> QVariant {
            const UserDataSet* set = r.findDataSet("ROWS");
            if (name == "nr") return QString::number(set->RecNo());
            if (name == "anzahl") return QString::number(set->RecordCount());
            return {};
        });
        QVERIFY2(r.PrepareReport(), qPrintable(r.lastError()));
        QCOMPARE(all_texts(r), expected);
        QVERIFY(r.warnings().isEmpty());
    }

    // Two sets side by side: each band sees its own set's record number.
    void eachBandReadsItsOwnRecordNumber()
    {
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "two.xml",
            "<page>"
            "<data-band dataset='UserPage2_1' height='5'><text width='80' height='5'>PL [PL_Bez01]</text></data-band>"
            "<data-band dataset='UserPage2_2' height='5'><text width='80' height='5'>SL [SL_Bez01]</text></data-band>"
            "<data-band dataset='UserPage9_9' height='5'><text width='80' height='5'>nie</text></data-band>"
            "</page>")));
        const QStringList pointLoads{"F1", "F2"};
        const QStringList lineLoads{"q1", "q2", "q3"};
        r.dataSet("UserPage2_1").setRangeEndCount(pointLoads.size());
        r.dataSet("UserPage2_2").setRangeEndCount(lineLoads.size());
        r.setVariableProvider([&](const QString& name) -> QVariant {
            if (name.compare("pl_bez01", Qt::CaseInsensitive) == 0)
                return pointLoads.value(r.findDataSet("UserPage2_1")->RecNo());
            if (name.compare("sl_bez01", Qt::CaseInsensitive) == 0)
                return lineLoads.value(r.findDataSet("UserPage2_2")->RecNo());
            return {};
        });
        QVERIFY(r.PrepareReport());
        QCOMPARE(all_texts(r), (QStringList{"PL F1", "PL F2", "SL q1", "SL q2", "SL q3"}));
        // A band bound to a set nobody made prints nothing and says so.
        QCOMPARE(r.warnings().size(), 1);
        QVERIFY(r.warnings().first().contains("UserPage9_9"));
    }

    void hiddenPagesAreLeftOut()
    {
        QTemporaryDir dir;
        QString body;
        for (int i = 0; i < 5; ++i)
            body += QStringLiteral("<page%1><band height='10'><text width='50' height='8'>Seite %2</text></band></page>\n")
                        .arg(i == 4 ? " visible='false'" : "").arg(i);
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "pages.xml", body)));
        QCOMPARE(r.pageCount(), 5);
        r.page(1).setVisible(false);
        r.page(3).setVisible(false);
        r.page(4).setVisible(true);
        r.page(23).setVisible(false);  // beyond the template: no effect, noted
        QVERIFY(r.PrepareReport());
        QCOMPARE(all_texts(r), (QStringList{"Seite 0", "Seite 2", "Seite 4"}));
        QCOMPARE(r.preparedPageCount(), 3);
        QVERIFY(r.warnings().join(' ').contains("23"));

        for (int i = 0; i < 5; ++i)
            r.page(i).setVisible(false);
        QVERIFY(!r.PrepareReport());
        QVERIFY(r.lastError().contains("no-visible-page"));
    }

    // [TotalPages] needs the page count before it is known: a second pass.
    void pageNumbersOverTwoPasses()
    {
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "numbers.xml",
            "<page margin-top='10' margin-bottom='10'>"
            "<page-header height='10'><text width='100' height='6'>Kopf S.[page]</text></page-header>"
            "<data-band dataset='Rows' height='100'><text width='50' height='6'>Reihe</text></data-band>"
            "<page-footer height='10'><text width='100' height='6'>Seite [Page] von [TotalPages#]</text></page-footer>"
            "</page>")));
        // 297 - 20 margins - 20 header/footer = 257 mm: two 100 mm rows a page.
        r.dataSet("Rows").setRangeEndCount(5);
        int calls = 0;
        r.setVariableProvider([&calls](const QString&) -> QVariant { ++calls; return {}; });
        QVERIFY(r.PrepareReport());
        QCOMPARE(r.preparedPageCount(), 3);
        for (int p = 0; p < 3; ++p) {
            const QStringList t = texts(r, p);
            QCOMPARE(t.first(), QStringLiteral("Kopf S.%1").arg(p + 1));
            QCOMPARE(t.last(), QStringLiteral("Seite %1 von 3").arg(p + 1));
        }
        QCOMPARE(calls, 0);  // built-ins never reach the provider
        QVERIFY(r.warnings().isEmpty());
    }

    // A text longer than a page goes on over the following pages, every
    // line once and in order, never into the footer.
    void longTextContinuesOnNextPage_data()
    {
        QTest::addColumn<bool>("split");
        QTest::newRow("band may split") << true;
        QTest::newRow("band too tall for any page") << false;
    }

    void longTextContinuesOnNextPage()
    {
        QFETCH(bool, split);
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "long.xml",
            QStringLiteral("<page margin-top='10' margin-bottom='10'>"
            "<band height='200'><text width='100' height='8'>Vorher</text></band>"
            "<band height='10' split='%1'><text width='120' height='10' stretch='true' frame='all'>[licence]</text></band>"
            "<band height='10'><text width='100' height='8'>Nachher</text></band>"
            "<page-footer height='15'><text y='5' width='100' height='6'>Fuß [Page]</text></page-footer>"
            "</page>").arg(split ? "true" : "false"))));
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("Lizenzbedingung %1: Lorem ipsum dolor sit amet, consectetur adipiscing elit, "
                                    "sed do eiusmod tempor incididunt ut labore.").arg(i);
        r.setVariableProvider([&lines](const QString& n) -> QVariant {
            return n == "licence" ? QVariant(lines.join("\r\n")) : QVariant();
        });
        QVERIFY(r.PrepareReport());
        QVERIFY2(r.preparedPageCount() >= 4, qPrintable(QString::number(r.preparedPageCount())));

        QString joined;
        const report::PreparedReport& prepared = *r.preparedReport();
        for (int p = 0; p < r.preparedPageCount(); ++p) {
            const QStringList t = texts(r, p);
            QCOMPARE(t.last(), QStringLiteral("Fuß %1").arg(p + 1));
            for (const report::PreparedItem& item : prepared.pages[size_t(p)].items) {
                const auto* text = std::get_if<report::PreparedText>(&item);
                if (!text || !text->text.contains("Lizenz"))
                    continue;
                joined += text->text;  // a part ends with its line break or wrapping blank
                // Above the footer: 297 - 10 - 15 mm.
                QVERIFY(text->rect.bottom() <= 272 * report::kUnitsPerMm + 1);
            }
        }
        QCOMPARE(joined, lines.join('\n'));
        // With splitting allowed the text starts below "Vorher" on page 1;
        // without, it moves to a page of its own first.
        QCOMPARE(texts(r, 0).join('|').contains("Lizenz"), split);
        QCOMPARE(all_texts(r).at(all_texts(r).size() - 2), QString("Nachher"));
    }

    void stretchGrowsTheBand()
    {
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "stretch.xml",
            "<page margin-top='10'>"
            "<band height='5'><text width='40' height='5' stretch='true'>[memo]</text></band>"
            "<band height='5'><text width='40' height='5'>danach</text></band>"
            "</page>")));
        r.setVariableProvider([](const QString&) -> QVariant { return QString("eins\ntwo\r\ndrei\n\nfünf"); });
        QVERIFY(r.PrepareReport());
        const auto& items = r.preparedReport()->pages[0].items;
        const auto& memo = std::get<report::PreparedText>(items[0]);
        const auto& after = std::get<report::PreparedText>(items[1]);
        QCOMPARE(memo.lineCount, 5);
        QCOMPARE(memo.text, QString("eins\ntwo\ndrei\n\nfünf"));
        QVERIFY(memo.rect.height() > 5 * report::kUnitsPerMm * 3);
        QCOMPARE(after.rect.top(), memo.rect.bottom());
    }

    // A column header in a narrow cell, as the portal and pipe-clamp reports
    // print "[richtung]": 16 mm, 8 pt bold, centred.
    void wordsAreNotCutInTwo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");  // as printed, one entry per line
        QTest::addColumn<bool>("smaller");       // set smaller than the template's 8 pt
        QTest::newRow("German header fits as it is") << QStringLiteral("Richtung") << QStringList{"Richtung"} << false;
        QTest::newRow("Russian header wider than its column") << QString::fromUtf8("Направление")
                                                              << QStringList{QString::fromUtf8("Направление")} << true;
        QTest::newRow("two words break between them") << QString::fromUtf8("Richtung Kraft")
                                                      << QStringList{"Richtung", "Kraft"} << false;
        QTest::newRow("Russian words break between them, each whole")
            << QString::fromUtf8("Направление усилия") << QStringList{QString::fromUtf8("Направление"), QString::fromUtf8("усилия")}
            << true;
    }
    /// Russian table headers broke mid-word ("Направле" over "ние").
    void wordsAreNotCutInTwo()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(bool, smaller);
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "head.xml",
            "<page><band height='5'><text x='94' width='16' height='5' size='8' bold='true' align='center' "
            "frame='bottom'>[richtung]</text></band></page>")));
        r.setVariableProvider([&text](const QString&) -> QVariant { return text; });
        QVERIFY(r.PrepareReport());
        const auto& head = std::get<report::PreparedText>(r.preparedReport()->pages[0].items.at(0));
        QCOMPARE(printed_lines(head), lines);
        const double inner = head.rect.width() - 2 * report::text_padding_x();
        for (int i = head.firstLine; i < head.firstLine + head.lineCount; ++i)
            QVERIFY2(head.layout->lineAt(i).naturalTextWidth() <= inner + 1, qPrintable(printed_lines(head).join('|')));
        const int eightPoints = int(std::lround(8 * report::kUnitsPerPoint));
        QCOMPARE(head.layout->font().pixelSize() < eightPoints, smaller);
        // Not so small that it can no longer be read.
        QVERIFY(head.layout->font().pixelSize() >= int(0.7 * eightPoints));
    }

    // A text that no reasonable size fits (a path without blanks in a narrow
    // box) is still printed whole: broken where it must, at its own size.
    void textTooLongForAnySizeIsPrintedWhole()
    {
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "path.xml",
            "<page><band height='5'><text width='20' height='5' size='8' stretch='true'>[pfad]</text></band></page>")));
        const QString path = QStringLiteral("/home/planer/Konstruktionen/Projekt_2026/Halle_3/Trasse_Nord_Abschnitt_12.st2");
        r.setVariableProvider([&path](const QString&) -> QVariant { return path; });
        QVERIFY(r.PrepareReport());
        const auto& t = std::get<report::PreparedText>(r.preparedReport()->pages[0].items.at(0));
        QVERIFY(t.lineCount > 1);
        QCOMPARE(printed_lines(t).join(QString()), path);
        QCOMPARE(t.layout->font().pixelSize(), int(std::lround(8 * report::kUnitsPerPoint)));
    }

    void unknownVariableIsMarkedAndReported()
    {
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "unknown.xml",
            "<page><band height='10'><text width='150' height='8'>[Bekannt] [Unbekannt] [leer]|</text>"
            "<picture y='10' width='20' height='20' file='[KeinBild]'/></band></page>")));
        r.setVariableProvider([](const QString& name) -> QVariant {
            if (name == "Bekannt") return QString("ja");
            if (name == "leer") return QString();  // a known variable with an empty value
            return {};
        });
        QVERIFY(r.PrepareReport());
        QCOMPARE(texts(r, 0), QStringList{"ja [?Unbekannt] |"});
        QCOMPARE(r.warnings().size(), 2);
        QVERIFY(r.warnings().at(0).contains("Unbekannt"));
        QVERIFY(r.warnings().at(1).contains("KeinBild"));
    }

    // A failing variable stops the run, and its message says what did not
    // happen in the program's words, never the toolkit's words of the fault.
    void providerErrorStopsTheRun_data()
    {
        QTest::addColumn<int>("thrown");
        QTest::addColumn<QString>("expected");
        const QString notPrepared = report_text(ReportText::NotPrepared);
        QTest::newRow("a figure no calculation wrote") << 0 << report_text(ReportText::ValueMissing);
        QTest::newRow("a fault of the library") << 1 << notPrepared;
        QTest::newRow("a file the report needs") << 2 << notPrepared + " Der Ordner D:/x kann nicht angelegt werden.";
        QTest::newRow("a cause the program words") << 3 << notPrepared + " Der Datenträger ist voll.";
    }

    void providerErrorStopsTheRun()
    {
        QFETCH(int, thrown);
        QFETCH(QString, expected);
        struct Worded : std::runtime_error {
            using std::runtime_error::runtime_error;
        };
        set_exception_wording([](const std::exception& e) {
            return dynamic_cast<const Worded*>(&e) ? QStringLiteral("Der Datenträger ist voll.") : QString();
        });
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "throws.xml",
            "<page><band height='10'><text width='150' height='8'>[konstruk]</text></band></page>")));
        r.setVariableProvider([thrown](const QString&) -> QVariant {
            switch (thrown) {
            case 0: return StrToFloat(QString());
            case 1: throw std::runtime_error("\"12a\" ist kein gültiger Integerwert");
            case 2: throw EInOutError(QStringLiteral("Der Ordner D:/x kann nicht angelegt werden."));
            default: throw Worded("disk I/O error");
            }
        });
        const bool prepared = r.PrepareReport();
        set_exception_wording({});
        QVERIFY(!prepared);
        QCOMPARE(r.lastError(), expected);
        QCOMPARE(r.preparedPageCount(), 0);
        QVERIFY(!r.ExportPdf(dir.filePath("x.pdf")));
        QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
    }

    void pictureFromVariable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "bild.png" << QByteArray("PNG");
        QTest::newRow("bmp") << "vorschbm03.bmp" << QByteArray("BMP");
        QTest::newRow("jpeg") << "foto.jpg" << QByteArray("JPEG");
        // The guide pages are PNG data copied under another extension.
        QTest::newRow("png named otherwise") << "bslf_2_3.bslf" << QByteArray("PNG");
    }

    void pictureFromVariable()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QImage red(200, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir.filePath(file), format.constData()));
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "pic.xml",
            "<page margin-left='10' margin-top='10'><band height='40'>"
            "<picture x='0' y='0' width='40' height='40' file='[bild01]'/>"
            "<picture x='50' y='0' width='40' height='40' file='[bild01]' keep-aspect='false'/>"
            "</band></page>")));
        const QString path = dir.filePath(file);
        r.setVariableProvider([&path](const QString&) -> QVariant { return path; });
        QVERIFY(r.PrepareReport());
        QVERIFY2(r.warnings().isEmpty(), qPrintable(r.warnings().join('\n')));
        const auto& items = r.preparedReport()->pages[0].items;
        const auto& kept = std::get<report::PreparedPicture>(items[0]);
        const auto& filled = std::get<report::PreparedPicture>(items[1]);
        QVERIFY(!kept.image.isNull());
        // 2:1 in a 40 mm square: 40 x 20 mm, centred.
        const double mm = report::kUnitsPerMm;
        QCOMPARE(kept.target, QRectF(10 * mm, 20 * mm, 40 * mm, 20 * mm));
        QCOMPARE(filled.target, QRectF(60 * mm, 10 * mm, 40 * mm, 40 * mm));

        const QImage page = report::render_page(r.preparedReport()->pages[0], 25.4);  // 1 px per mm
        QCOMPARE(QColor(page.pixel(30, 30)).red() > 200 && QColor(page.pixel(30, 30)).green() < 60, true);
        QCOMPARE(page.pixel(30, 15), qRgb(255, 255, 255));  // above the kept-aspect picture
        QCOMPARE(QColor(page.pixel(80, 15)).red() > 200, true);
    }
};

PONTIX_TEST_MAIN(TestReportLayout)
#include "tst_layout.moc"
