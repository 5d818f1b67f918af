// Column headings of the report tables stand within their columns in every
// print language: a heading wider than its column runs into its neighbour
// ("ScherkraftRes. Kraft/Anker"). Measured with the report's own fonts and
// line breaking, against the texts of all fifteen lists.
#include "screenshot.h"
#include "testmain.h"

#include "PreparedReport.h"
#include "Report.h"
#include "ReportTemplate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTextStream>

namespace {

const char* const kLists[] = {"DE", "GB", "PL", "IT", "RU", "CZ", "FR", "LV",
                              "HU", "SP", "SK", "SI", "NL", "NO", "PO"};

// Text n of one list, as the store holds it (escapes are not needed here).
QString tc_text(const char* list, int n)
{
    QFile f(QDir(pontix_test::source_dir()).filePath(QStringLiteral("data/texts/%1.txt").arg(QLatin1String(list))));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString key = QStringLiteral("%1\t").arg(n, 4, 10, QLatin1Char('0'));
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    }
    return {};
}

const report::TextObject* tc_find(const report::Band& band, const QString& variable)
{
    for (const report::ReportObject& object : band.objects)
        if (const auto* t = std::get_if<report::TextObject>(&object))
            for (const report::TextPiece& piece : t->text)
                if (piece.variable && piece.text == variable)
                    return t;
    return nullptr;
}

// The heading's text object in a table header of the template.
const report::TextObject* tc_heading(const report::ReportTemplate& t, const QString& variable)
{
    for (const report::PageTemplate& page : t.pages)
        for (const report::FlowBand& flow : page.flow)
            if (const auto* data = std::get_if<report::DataBand>(&flow); data && data->header)
                if (const report::TextObject* o = tc_find(*data->header, variable))
                    return o;
    return nullptr;
}

}  // namespace

class TestTemplateColumns : public QObject {
    Q_OBJECT

private slots:
    void headings_fit_their_columns_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("text");
        QTest::newRow("anchors: normal force") << "anker_NK" << 188;
        QTest::newRow("anchors: shear force") << "anker_scher" << 226;
        QTest::newRow("anchors: resulting force per anchor") << "anker_res" << 212;
    }

    void headings_fit_their_columns()
    {
        QFETCH(QString, variable);
        QFETCH(int, text);
        QString error;
        const auto t = report::load_report_template(pontix_test::install_dir() + "/Data/pontix_mf.xml", error);
        QVERIFY2(t, qPrintable(error));
        const report::TextObject* heading = tc_heading(*t, variable);
        QVERIFY(heading);
        const double width = heading->rect.width() * report::kUnitsPerMm - 2 * report::text_padding_x();
        const double height = heading->rect.height() * report::kUnitsPerMm - 2 * report::text_padding_y();
        for (const char* list : kLists) {
            const QString s = tc_text(list, text);
            QVERIFY2(!s.isEmpty(), list);
            // Laid out as the report lays it out; no word may have to be cut.
            QTextLayout layout(s, report::report_font(heading->style));
            QTextOption option;
            option.setWrapMode(heading->style.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            double y = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QString part = s.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength()).trimmed();
                QVERIFY2(layout.lineAt(i).naturalTextWidth() <= width + 1,
                         qPrintable(QStringLiteral("%1: \"%2\" wider than its column").arg(QLatin1String(list), s)));
                // Lines break at blanks, or after a slash or hyphen.
                const QChar last = s.at(layout.lineAt(i).textStart() + layout.lineAt(i).textLength() - 1);
                QVERIFY2(i + 1 == layout.lineCount() || last.isSpace() || last == QLatin1Char('/') || last == QLatin1Char('-'),
                         qPrintable(QStringLiteral("%1: \"%2\" broken inside a word at \"%3\"").arg(QLatin1String(list), s, part)));
            }
            QVERIFY2(y <= height + 1, qPrintable(QStringLiteral("%1: \"%2\" taller than its header").arg(QLatin1String(list), s)));
        }
    }

    // A one-word heading in a narrow column is set smaller until it fits,
    // never run past its column: the point-load table's "Richtung", whose
    // Russian word ran about 3 mm into the next column. Printed by the
    // report engine in a cell of the template's place, size and style.
    void direction_heading_stays_in_its_column()
    {
        QString error;
        const auto t = report::load_report_template(pontix_test::install_dir() + "/Data/pontix_mf.xml", error);
        QVERIFY2(t, qPrintable(error));
        const report::TextObject* heading = tc_heading(*t, QStringLiteral("richtung"));
        QVERIFY(heading);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cell = dir.filePath(QStringLiteral("cell.xml"));
        {
            QFile f(cell);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const auto mm = [](double v) { return QString::number(v, 'f', 2); };
            f.write(QStringLiteral("<report><page><band height='%1'><text width='%2' height='%1' size='%3' bold='%4' "
                                   "align='center' wrap='%5'>[richtung]</text></band></page></report>")
                        .arg(mm(heading->rect.height()), mm(heading->rect.width()), mm(heading->style.fontSize),
                             QLatin1String(heading->style.bold ? "true" : "false"),
                             QLatin1String(heading->style.wordWrap ? "true" : "false"))
                        .toUtf8());
        }
        for (const char* list : kLists) {
            const QString word = tc_text(list, 213);
            QVERIFY2(!word.isEmpty(), list);
            Report r;
            QVERIFY2(r.LoadFromFile(cell), list);
            r.setVariableProvider([&word](const QString&) -> QVariant { return word; });
            QVERIFY2(r.PrepareReport(), list);
            const auto& printed = std::get<report::PreparedText>(r.preparedReport()->pages[0].items.at(0));
            const double inner = printed.rect.width() - 2 * report::text_padding_x();
            QVERIFY2(printed.lineCount == 1, qPrintable(QStringLiteral("%1: \"%2\" broken").arg(QLatin1String(list), word)));
            QVERIFY2(printed.layout->lineAt(printed.firstLine).naturalTextWidth() <= inner + 1,
                     qPrintable(QStringLiteral("%1: \"%2\" wider than its column").arg(QLatin1String(list), word)));
        }
    }
};

PONTIX_TEST_MAIN(TestTemplateColumns)
#include "tst_template_columns.moc"
