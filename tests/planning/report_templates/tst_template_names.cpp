// Every report template the program ships names only variables the
// provider answers: a name outside the chain would print as an unknown
// variable in the user's report.
#include "screenshot.h"
#include "testmain.h"

#include "ReportTemplate.h"
#include "ReportVariableNames.h"

#include <QDir>
#include <QSet>

namespace {

// The names the report engine answers itself.
bool engine_name(const QString& name)
{
    for (const char* own : {"Page", "Page#", "TotalPages", "TotalPages#", "Date", "Time"})
        if (name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void collect(const report::TemplateText& text, QSet<QString>& names)
{
    for (const report::TextPiece& piece : text)
        if (piece.variable)
            names.insert(piece.text);
}

void collect(const report::Band& band, QSet<QString>& names)
{
    for (const report::ReportObject& object : band.objects) {
        if (const auto* t = std::get_if<report::TextObject>(&object))
            collect(t->text, names);
        else if (const auto* p = std::get_if<report::PictureObject>(&object))
            collect(p->file, names);
    }
}

QSet<QString> template_names(const report::ReportTemplate& t)
{
    QSet<QString> names;
    for (const report::PageTemplate& page : t.pages) {
        if (page.header)
            collect(*page.header, names);
        if (page.footer)
            collect(*page.footer, names);
        for (const report::FlowBand& flow : page.flow) {
            if (const auto* band = std::get_if<report::Band>(&flow)) {
                collect(*band, names);
                continue;
            }
            const auto& data = std::get<report::DataBand>(flow);
            collect(data.body, names);
            if (data.header)
                collect(*data.header, names);
            if (data.footer)
                collect(*data.footer, names);
        }
    }
    return names;
}

}  // namespace

class TestTemplateNames : public QObject {
    Q_OBJECT

private slots:
    void every_template_names_only_known_variables_data()
    {
        QTest::addColumn<QString>("file");
        const QDir data(pontix_test::install_dir() + "/Data");
        // The templates the report commands and the manual load, and any
        // other the installation ships.
        QStringList templates = {"pontix_mf.xml", "pontix_Lf_2022.xml", "pontix_Uf.xml", "pontix_Af.xml",
                                 "pontix_Bf.xml", "pontix_puDE.xml", "pontix_puFB.xml", "pontix_RS.xml",
                                 "pontix_IF_RE.xml", "pontix_IF_AB.xml", "pontix_HB.xml"};
        for (const QString& name : data.entryList({"pontix_*.xml"}, QDir::Files, QDir::Name))
            if (!templates.contains(name))
                templates << name;
        for (const QString& name : templates)
            QTest::newRow(qPrintable(name)) << data.filePath(name);
    }
    void every_template_names_only_known_variables()
    {
        QFETCH(QString, file);
        QString error;
        const auto t = report::load_report_template(file, error);
        QVERIFY2(t, qPrintable(error));
        QStringList unknown;
        for (const QString& name : template_names(*t))
            if (!engine_name(name) && !is_report_variable(name))
                unknown << name;
        unknown.sort();
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(", ")));
    }
};

PONTIX_TEST_MAIN(TestTemplateNames)
#include "tst_template_names.moc"
