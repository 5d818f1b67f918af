#pragma once
// What the statics report's tests and its benchmark share: a calculated
// wall construction, and a stand-in for the report variables that answers
// the row names from the lists of the hidden list form (line RecNo of the
// band's data set) and every other name of the chain with a marker.
#include "ADODB.h"
#include "Fastseitenu.h"
#include "Folders.h"
#include "Report.h"
#include "ReportVariableNames.h"
#include "StdCtrls.h"
#include "datenmodul1.h"
#include "projektstatik.h"

#include <QColor>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QVariant>

namespace statics_report_fixture {

inline void append_row(const char* lk, const QString& bauteil, double x,
                       std::initializer_list<std::pair<const char*, QVariant>> fields)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    q->Append();
    q->FieldByName("LK").setAsString(QLatin1String(lk));
    q->FieldByName("Bauteil").setAsString(bauteil);
    q->FieldByName("X").setAsFloat(x);
    q->FieldByName("X1").setAsFloat(x);
    for (const auto& [name, v] : fields) {
        if (v.typeId() == QMetaType::QString)
            q->FieldByName(QLatin1String(name)).setAsString(v.toString());
        else
            q->FieldByName(QLatin1String(name)).setAsFloat(v.toDouble());
    }
    q->Post();
}

// A wall construction of `elements` rows: a 4 m rail, bearings every metre
// and point loads, moments and distributed loads between them.
inline void build_wall_construction(int elements)
{
    DataModule1->ADOConnection_BE->BeginTrans();
    append_row("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 4.0}});
    append_row("LL", QString(), 0, {{"Text01", QStringLiteral("A")}});
    append_row("LL", QString(), 2000, {{"Text01", QStringLiteral("B")}});
    append_row("FL", QString(), 4000, {{"Text01", QStringLiteral("C")}});
    for (int i = 0; i < elements - 4; ++i) {
        const double x = 50.0 + 3900.0 * i / std::max(1, elements - 4);
        switch (i % 3) {
        case 0:
            append_row("KF", QString(), x, {{"Kraft1", 0.1 + 0.002 * i}, {"Richtung", 0},
                                            {"Text01", QStringLiteral("F%1").arg(i)}});
            break;
        case 1:
            append_row("MO", QString(), x, {{"Kraft1", 5.0 * i}});
            break;
        default:
            append_row("QK", QString(), x, {{"XL1", 100}, {"Kraft1", 0.2}, {"Text01", QStringLiteral("q%1").arg(i)}});
            break;
        }
    }
    DataModule1->ADOConnection_BE->CommitTrans();
}

struct RowVariable {
    const char* dataSet;
    int list;   // 0 LB_PL, 1 LB_SL, 2 LB_LaBe, 3 LB_FW, 4 calculation notes, 5 LB_BeBe,
                // 6 LB_Knick, 7 LB_anker, 8 LB_HW, 9 project remarks
    int field;  // -1: the whole line
};

inline const QHash<QString, RowVariable>& row_variables()
{
    static const QHash<QString, RowVariable> table = [] {
        QHash<QString, RowVariable> t;
        auto add = [&t](const char* dataSet, int list, std::initializer_list<const char*> names) {
            int f = 0;
            for (const char* n : names)
                t.insert(QString::fromLatin1(n).toLower(), {dataSet, list, f++});
        };
        add("UserPage2_1", 0, {"PL_Bez01", "PL_x", "PL_y", "PL_R", "PL_Last", "PL_M", "PL_Bez02"});
        add("UserPage2_2", 1, {"SL_Bez01", "SL_xa", "SL_xe", "SL_Last", "SL_GLast", "SL_EG"});
        add("UserPage2_3", 2, {"LaBe_Bez01", "LaBe_x", "LaBe_y", "LaBe_dy", "LaBe_Fx", "LaBe_Fy", "LaBe_Mom"});
        add("UserPage4_1", 5, {"BeBe_Bez01", "BeBe_x", "BeBe_y", "BeBe_F1", "BeBe_F2", "BeBe_M1", "BeBe_F3", "BeBe_F4"});
        add("UserPage4_2", 6, {"kn_Bez01", "kn_x", "kn_y", "kn_Lang", "kn_F1", "kn_F2"});
        add("UserPage4_3", 7, {"anker_Bez01", "anker_x", "anker_y", "anker_01", "anker_F1", "anker_F2", "anker_F3"});
        t.insert(QStringLiteral("fehler_warnungen_text"), {"UserPage2_4", 3, -1});
        t.insert(QStringLiteral("anmerkung_zur_berechnung_text"), {"UserPage2_5", 4, -1});
        t.insert(QStringLiteral("hinweis_text"), {"UserPage4_4", 8, -1});
        t.insert(QStringLiteral("bemerkungen_text"), {"UserPage4_5", 9, -1});
        return t;
    }();
    return table;
}

inline QStringList list_lines(int list)
{
    switch (list) {
    case 0: return fastseiten->LB_PL->items().list();
    case 1: return fastseiten->LB_SL->items().list();
    case 2: return fastseiten->LB_LaBe->items().list();
    case 3: return fastseiten->LB_FW->items().list();
    case 4: return projektstatik->Memo5->lines().list();
    case 5: return fastseiten->LB_BeBe->items().list();
    case 6: return fastseiten->LB_Knick->items().list();
    case 7: return fastseiten->LB_anker->items().list();
    case 8: return fastseiten->LB_HW->items().list();
    default: return projektstatik->Memo7->lines().list();
    }
}

// A picture for the guide pages: a framed grey page with a diagonal.
inline QString guide_picture()
{
    const QString file = QDir(user_data_folder()).filePath(QStringLiteral("standin_guide_page.png"));
    if (!QFileInfo::exists(file)) {
        QDir().mkpath(user_data_folder());
        QImage image(420, 594, QImage::Format_RGB32);
        image.fill(QColor(150, 170, 200));
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 6));
        p.drawRect(3, 3, 414, 588);
        p.drawLine(0, 0, 420, 594);
        p.end();
        image.save(file);
    }
    return file;
}

inline QVariant standin_variable(const QString& name)
{
    if (!is_report_variable(name))
        return {};
    const QString key = name.toLower();
    const auto row = row_variables().constFind(key);
    if (row != row_variables().constEnd()) {
        const UserDataSet* set = DataModule1->frxReport1->findDataSet(QLatin1String(row->dataSet));
        const int n = set ? set->RecNo() : 0;
        const QStringList lines = list_lines(row->list);
        const QString line = n >= 0 && n < lines.size() ? lines[n] : QString();
        if (row->field < 0)
            return line;
        return line.section(QLatin1Char(';'), row->field, row->field);
    }
    if (key == QLatin1String("bild01"))
        return QDir(user_data_folder()).filePath(QStringLiteral("vorschbm03.bmp"));
    if (key.startsWith(QLatin1String("bslf_")))
        return guide_picture();
    if (key.startsWith(QLatin1String("bild")) || key == QLatin1String("brandstempel"))
        return QString();
    return QStringLiteral("#") + name;
}

inline void install_standin_provider()
{
    DataModule1->frxReport1->setVariableProvider(&standin_variable);
}

}  // namespace statics_report_fixture
