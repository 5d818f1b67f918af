// The portal variables through the report engine: a template that names
// every variable of the portal families, rows in bands over their data
// sets, prepared with the real provider, leaves no unknown name and prints
// the frame's figures.
#include "testmain.h"

#include "portal_fixture.h"
#include "program_windows.h"

#include "Folders.h"
#include "ReportVariableNames.h"
#include "ReportVariables.h"
#include "datenmodul1.h"

#include "Report.h"
#include "UserDataSet.h"

#include <QImage>
#include <QProcess>
#include <QSet>

namespace {

// The portal families' names, in chain order.
QStringList pt_portal_names()
{
    const std::vector<QString>& chain = report_variable_chain();
    QStringList names;
    bool inside = false;
    for (const QString& n : chain) {
        if (n == QLatin1String("PU_konstruktion_ges"))
            inside = true;
        if (inside)
            names << n;
        if (n == QLatin1String("LE_Res_kraft_trastel"))
            break;
    }
    return names;
}

// The data set whose band repeats a row variable; empty for the others.
QString pt_data_set_of(const QString& name)
{
    static const QHash<QString, QStringList> rows = {
        {QStringLiteral("frxUser_PU02"),
         {"PU_PL_Bez01", "PU_PL_Bez02", "PU_PL_x", "PU_PL_y", "PU_PL_R", "PU_PL_Last", "PU_PL_yF"}},
        {QStringLiteral("frxUser_PUSL"), {"PU_SL_Bez01", "PU_SL_xa", "PU_SL_xe", "PU_SL_Last", "PU_SL_GLast", "PU_SL_EG"}},
        {QStringLiteral("frxUser_ST"), {"PU_Anzahl", "PU_AN", "PU_menge", "PU_einheit", "PU_bezeichnung"}},
        {QStringLiteral("frxUser_BE"), {"PU_position", "PU_AN_B", "PU_menge_B", "PU_einheit_B", "PU_bezeichnung_B"}},
        {QStringLiteral("frxUser_PUTrastel"),
         {"wbd_trastel", "x_trastel", "y_trastel", "Normalkraft_trastel", "Scherkraft_trastel", "Res_kraft_trastel"}},
        {QStringLiteral("frxUser_PUTrastel_anker"),
         {"LE_wbd_trastel", "LE_x_trastel", "LE_y_trastel", "LE_Normalkraft_trastel", "LE_Scherkraft_trastel",
          "LE_Res_kraft_trastel"}}};
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        if (it.value().contains(name))
            return it.key();
    return QString();
}

QString pt_text(double y, const QString& name, double width = 190)
{
    return QStringLiteral("<text x=\"0\" y=\"%1\" width=\"%2\" height=\"5\" size=\"8\" stretch=\"true\">[%3]</text>\n")
        .arg(y)
        .arg(width)
        .arg(name);
}

// One page: every plain name in a band of its own, then one data band per
// set with its row names side by side; the pictures as picture objects.
QString pt_template(const QStringList& names)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>\n<page name=\"Portal\">\n");
    QMap<QString, QStringList> bands;
    for (const QString& n : names) {
        const QString set = pt_data_set_of(n);
        if (!set.isEmpty()) {
            bands[set] << n;
        } else if (n.startsWith(QLatin1String("bildpuDE"))) {
            xml += QStringLiteral("<band height=\"12\"><picture x=\"0\" y=\"0\" width=\"20\" height=\"10\" file=\"[%1]\"/></band>\n").arg(n);
        } else {
            xml += QStringLiteral("<band height=\"6\">\n") + pt_text(0, n) + QStringLiteral("</band>\n");
        }
    }
    for (auto it = bands.cbegin(); it != bands.cend(); ++it) {
        xml += QStringLiteral("<data-band dataset=\"%1\" height=\"6\">\n").arg(it.key());
        const double w = 190.0 / it.value().size();
        int i = 0;
        for (const QString& n : it.value())
            xml += QStringLiteral("<text x=\"%1\" y=\"0\" width=\"%2\" height=\"5\" size=\"7\" stretch=\"true\">[%3]</text>\n")
                       .arg(w * i++)
                       .arg(w)
                       .arg(n);
        xml += QStringLiteral("</data-band>\n");
    }
    return xml + QStringLiteral("</page>\n</report>\n");
}

QString pt_pdf_text(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void pt_row_counts(bool partsListMode)
{
    DataModule1->userDataSet(QStringLiteral("frxUser_PU02")).setRangeEndCount(berechnung_DE->LB_Bel_V->items().Count());
    DataModule1->userDataSet(QStringLiteral("frxUser_PUSL")).setRangeEndCount(berechnung_DE->LB_SL_VE->items().Count());
    DataModule1->userDataSet(QStringLiteral("frxUser_ST")).setRangeEndCount(3);
    DataModule1->userDataSet(QStringLiteral("frxUser_BE")).setRangeEndCount(4);
    DataModule1->userDataSet(QStringLiteral("frxUser_PUTrastel")).setRangeEndCount(4);
    DataModule1->userDataSet(QStringLiteral("frxUser_PUTrastel_anker")).setRangeEndCount(2);
    PU_DE_ST->setTag(partsListMode ? 1 : 0);
}

// The pictures the portal report command saves before it prepares.
void pt_pictures()
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QDir().mkpath(user_data_folder());
    for (const char* f : {"vorschpuDE.bmp", "vorschpuE1.bmp", "vorschpuE2.bmp", "vorschpuE3.bmp", "vorschpuV1.bmp",
                          "vorschpuV2.bmp"})
        QVERIFY(img.save(QDir(user_data_folder()).filePath(QLatin1String(f))));
}

}  // namespace

class PortalTemplateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        install_report_variable_provider();
        pt_pictures();
    }

    void init() { portal_fixture::set_up_two_level_portal(); }

    void everyPortalNameIsAnsweredThroughTheEngine()
    {
        const QStringList names = pt_portal_names();
        QCOMPARE(names.size(), 111);  // 74 drawing and load names with the column heads, the 3 level headings, the pages left out, 31 of the parts and forces, the 2 parts-list headings
        const QString file = dir_.filePath(QStringLiteral("portal_names.xml"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pt_template(names).toUtf8());
        f.close();

        Report* r = DataModule1->frxReport1;
        QVERIFY2(r->LoadFromFile(file), qPrintable(r->lastError()));
        pt_row_counts(true);
        QVERIFY2(r->PrepareReport(), qPrintable(r->lastError()));
        QVERIFY2(r->warnings().isEmpty(), qPrintable(r->warnings().join(QLatin1Char('\n'))));

        const QString pdf = dir_.filePath(QStringLiteral("portal_names.pdf"));
        QVERIFY2(r->ExportPdf(pdf), qPrintable(r->lastError()));
        const QString text = pt_pdf_text(pdf);
        // Saw list, order list, footer and the holder table of the fixture.
        for (const char* expected : {"1780", "970", "5,50", "810001", "58,2 kg", "893", "7,02", "20,12", "Rohr DN 100",
                                     "Streckenlast 2"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    // The shipped portal templates, in normal and parts-list mode, name only
    // variables the provider knows, and print the frame's figures.
    void shippedPortalTemplatesKnowEveryName()
    {
        const QString data = QDir(pontix_test::install_dir()).filePath(QStringLiteral("Data"));
        for (const char* name : {"pontix_puDE.xml", "pontix_puFB.xml"}) {
            const QString file = QDir(data).filePath(QLatin1String(name));
            QVERIFY2(QFileInfo::exists(file), name);
            Report* r = DataModule1->frxReport1;
            QVERIFY2(r->LoadFromFile(file), qPrintable(r->lastError()));
            for (bool partsList : {false, true}) {
                pt_row_counts(partsList);
                QVERIFY2(r->PrepareReport(), qPrintable(QLatin1String(name) + QLatin1String(": ") + r->lastError()));
                QStringList unknown;
                for (const QString& w : r->warnings())
                    if (w.contains(QLatin1String("Variable")))
                        unknown << w;
                QVERIFY2(unknown.isEmpty(), qPrintable(QLatin1String(name) + QLatin1String(": ") + unknown.join(QLatin1Char('\n'))));
            }
            const QString pdf = dir_.filePath(QLatin1String(name) + QStringLiteral(".pdf"));
            QVERIFY2(r->ExportPdf(pdf), qPrintable(r->lastError()));
            const QString text = pt_pdf_text(pdf);
            for (const char* expected : {"1780", "5,50", "58,2 kg", "Rohr DN 100", "893"})
                QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QLatin1String(name) + QLatin1String(": ") + QLatin1String(expected)));
        }
    }

private:
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(PortalTemplateTest)
#include "tst_portal_template.moc"
