// The construction-drawing page, the pages of the fire-protection guide and
// the stress-and-deflection block of the rail and of the frame portal.
#include "ReportVariables.h"

#include "Brandu.h"
#include "Buttons.h"
#include "Druck1.h"
#include "DrawingTexts.h"
#include "ExtCtrls.h"
#include "FireCaseFigures.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "SystemDataValues.h"
#include "TextLookup.h"
#include "Zfl01.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kDrawVarsNorway = 10;

QString drawvars_text(int n)
{
    return lookup_text(n, 10);
}

bool drawvars_fire_case()
{
    return report_fire_case();
}

int drawvars_print_country()
{
    return Drucken && Drucken->Land1 ? Drucken->Land1->tag() : 0;
}

// Caption of a result panel of the workbench, found by its name: the frame
// levels 2 and 3 have no member of their own.
QString drawvars_panel(const char* name)
{
    const TPanel* panel = Statik1 ? Statik1->findChild<TPanel*>(QLatin1String(name)) : nullptr;
    return panel ? panel->caption() : QString();
}

// The pictures of a report go to the per-user data folder; a folder that
// cannot be made stops the report with this one message rather than
// leaving the pictures out one by one.
void drawvars_require_data_folder(const ReportCall& c)
{
    if (c.dataFolder.isEmpty() || !QDir().mkpath(c.dataFolder))
        throw EInOutError(lookup_text(1262).arg(c.dataFolder));
}

// Copies the guide page in the print language over the report's copy. When
// the page does not exist in that language the old copy goes, so that no
// page of an earlier report in another language is printed.
QString drawvars_guide_page(const ReportCall& c, const GuidePage& page)
{
    drawvars_require_data_folder(c);
    const QString target = c.data_file(guide_page_copy_name(page));
    const QString language = guide_page_language(drawvars_print_country());
    const QString source = language.isEmpty() ? QString() : c.shipped_file(guide_page_file_name(page, language));
    QFile::remove(target);
    if (!source.isEmpty() && QFileInfo(source).isFile())
        QFile::copy(source, target);
    return target;
}

QString drawvars_allowed_stress_symbol()
{
    // In the print country's language ("fy,zul", "fy,til" in Norwegian).
    return lookup_text(1423, 10);
}

struct DrawVarsMaxima {
    const char* variable;
    const char* moment;
    const char* unit;
    const char* stress;
    const char* deflection;
};

struct DrawVarsMinima {
    const char* variable;
    const char* moment;
    const char* utilisation;
};

}  // namespace

void add_drawing_branches(ReportBranchTable& t)
{
    t.add(QStringLiteral("konstruktion_mit_momentenverlauf"), [](ReportCall& c) {
        QString d = drawing_designation(Graph01 ? Graph01->Panel15->caption() : QString(), drawvars_text(199),
                                        drawvars_text(235));
        if (drawvars_fire_case())
            d += QStringLiteral(" (") + brand->Panel6->caption() + QStringLiteral(")");
        c.set(drawvars_text(697) + QStringLiteral(" - ") + QStringLiteral(" ") + d);
    });
    t.add(QStringLiteral("bild01"), [](ReportCall& c) { c.set(c.data_file(QStringLiteral("vorschbm03.bmp"))); });

    for (const GuidePage& page : guide_pages())
        t.add(QLatin1String(page.variable), [&page](ReportCall& c) { c.set(drawvars_guide_page(c, page)); });

    t.add(QStringLiteral("beanspruchung_verformung"), [](ReportCall& c) {
        if (!drawvars_fire_case()) {
            c.set(drawvars_text(29));
            return;
        }
        const QString choice = Graph01 ? Graph01->SpeedButtonbrand->caption() : QString();
        if (fire_choice_is_duration(choice))
            c.set(drawvars_text(30) + QStringLiteral(" ") + brand->Panel16->caption() + QStringLiteral(" ")
                  + drawvars_text(172));
        else
            c.set(drawvars_text(37) + QStringLiteral(" = ") + choice);
    });
    t.add(QStringLiteral("biedurch_text"), [](ReportCall& c) {
        c.set(drawvars_text(46) + QStringLiteral("\n") + drawvars_text(48) + QStringLiteral("\n") + drawvars_text(69));
    });

    // Maxima of the rail (moments in Nm) and of the frame's members (kNm),
    // each from the member's panel under "max.".
    static const DrawVarsMaxima maxima[] = {
        {"biedurch_max", "maxM", " Nm \n", "maxBS", "maxD"},
        {"PU_biedurch_max", "Panel277", " kNm \n", "Panel270", "Panel278"},
        {"PU_biedurch_maxE2", "Panel237", " kNm \n", "Panel230", "Panel280"},
        {"PU_biedurch_maxE3", "Panel241", " kNm \n", "Panel229", "Panel248"},
        {"PUV1_biedurch_max", "Panel217", " kNm \n", "Panel210", "Panel203"},
        {"PUV2_biedurch_max", "Panel184", " kNm \n", "Panel196", "Panel243"},
    };
    for (const DrawVarsMaxima& m : maxima)
        t.add(QLatin1String(m.variable), [&m](ReportCall& c) {
            // The rail's stress beyond the permissible one printed beside it
            // carries its mark: the sheet must not read as a stress that holds.
            const bool rail = QLatin1String(m.variable) == QLatin1String("biedurch_max");
            const QString mark = rail ? exceeded_stress_mark(drawvars_panel(m.stress), drawvars_panel("Panel11"),
                                                             drawvars_allowed_stress_symbol())
                                      : QString();
            c.set(QStringLiteral("Mb,max = ") + drawvars_panel(m.moment) + QLatin1String(m.unit)
                  + QStringLiteral("fy,max = ") + drawvars_panel(m.stress) + QStringLiteral(" N/mm^2") + mark
                  + QStringLiteral(" \n") + QStringLiteral("d max = ") + drawvars_panel(m.deflection)
                  + QStringLiteral(" mm "));
        });
    static const DrawVarsMinima minima[] = {
        {"PU_biedurch_min", "Panel275", "Panel301a"},
        {"PU_biedurch_minE2", "Panel361", "Panel385"},
        {"PU_biedurch_minE3", "Panel236", "Panel390"},
        {"PUV1_biedurch_min", "Panel215", "Panel290"},
        {"PUV2_biedurch_min", "Panel185", "Panel295"},
    };
    for (const DrawVarsMinima& m : minima)
        t.add(QLatin1String(m.variable), [&m](ReportCall& c) {
            c.set(QStringLiteral("Mb,min = ") + drawvars_panel(m.moment) + QStringLiteral(" kNm \n") + drawvars_text(1013)
                  + QStringLiteral(" ") + drawvars_panel(m.utilisation));
        });

    t.add(QStringLiteral("biedurch_min"), [](ReportCall& c) {
        const QString label = drawvars_allowed_stress_symbol() + QStringLiteral(" = ");
        QString v = QStringLiteral("Mb,min = ") + drawvars_panel("minM") + QStringLiteral(" Nm \n") + label
            + drawvars_panel("Panel11") + QStringLiteral(" N/mm^2 \n");
        if (!drawvars_fire_case())
            v += QStringLiteral("d min = ") + drawvars_panel("minD") + QStringLiteral(" mm");
        c.set(v);
    });
    t.add(QStringLiteral("biedurch_gesamt"), [](ReportCall& c) {
        if (drawvars_fire_case() || !Statik1) {
            c.set(QString());
            return;
        }
        const QString memo = Statik1->Memo4->lines().list().join(QStringLiteral("\r\n"));
        c.set(drawvars_text(64) + Statik1->Panel16nn->caption()
              + deflection_sentence_tail(memo, drawvars_print_country() == kDrawVarsNorway, drawvars_text(44)));
    });
}
