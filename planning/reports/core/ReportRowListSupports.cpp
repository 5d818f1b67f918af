// Bearings and fixings, and the loads on the fixings, of the statics report.
#include "ReportRowListCatalogue.h"
#include "ReportRowLists.h"

#include "NumberRoutines.h"
#include "StoredNames.h"
#include "SysUtils.h"

namespace {

QString supports_f0(double v) { return FormatFloat(QStringLiteral("0"), v); }
QString supports_f2(double v) { return FormatFloat(QStringLiteral("0.00"), v); }
QString supports_degrees(double v) { return FormatFloat(QStringLiteral("0°"), v); }

// Gives the label only; the caller adds the designation and the row's text after it.
QString supports_bracket_label(const QString& bauteil, const RowListText& t)
{
    // The frame system's brackets are told apart by their longer head first:
    // the beam bracket's code begins with the same three letters as the
    // other beam brackets.
    if (bauteil.startsWith(row_list_frame_cantilever_code()))
        return row_list_frame_cantilever_code();
    if (bauteil.startsWith(row_list_frame_beam_bracket_code()))
        return row_list_frame_beam_bracket_code();
    if (bauteil.left(3) == QLatin1String("TKO"))
        return t(702, 0);
    return t(19, 10);
}

// The designation by kind; empty for kinds that give no line.
QString supports_designation(SupportListRow r, const RowListText& t)
{
    // The pipe clamp's labels are the program's words, stored in German.
    r.Text = stored_name_shown(r.Text, [&t](int n) { return t(n, 10); });
    // The row was passed by value, so the replaced Text stays inside this function and the
    // caller's row keeps the stored one.
    const QString& lk = r.LK;
    const QString sp = QStringLiteral(" ");
    if (lk == QLatin1String("WK")) {
        QString d = t(290, 10) + sp + r.Bauteil;
        if (!r.Text.isEmpty())
            d += QStringLiteral(" (") + r.Text + QLatin1Char(')');
        return d;
    }
    if (lk == QLatin1String("SMD"))
        return t(248, 10) + sp + r.Bauteil + sp + r.Text;
    if (lk == QLatin1String("LL"))
        return t(162, 10) + sp + r.Text;
    if (lk == QLatin1String("FL"))
        return t(88, 10) + sp + r.Text;
    if (lk == QLatin1String("FF"))
        return t(87, 10);
    if (lk == QLatin1String("AK"))
        return supports_bracket_label(r.Bauteil, t) + sp + r.Bauteil + sp + r.Text;
    if (lk == QLatin1String("SK"))
        return t(249, 10) + sp + r.Bauteil + sp + r.Text;
    if (lk == QLatin1String("ST"))
        return t(250, 10) + sp + r.Bauteil + sp + r.Text;
    // Connectors with the frame prefix are named by their bare designation, all others behind text
    // 288.
    if (lk == QLatin1String("WBD") || lk == QLatin1String("TXWBD"))
        return r.Bauteil.startsWith(row_list_frame_connector_prefix()) ? r.Bauteil : t(288, 10) + sp + r.Bauteil;
    if (lk == QLatin1String("GW"))
        return t(109, 10) + sp + r.Bauteil + sp + r.Text;
    if (lk == QLatin1String("FDS")) {
        QString d = t(367, 0) + sp + r.Bauteil + sp + r.Text;
        // An angle of 0 or below is not mentioned.
        if (r.Winkel > 0)
            d += sp + supports_degrees(r.Winkel);
        return d;
    }
    if (lk == QLatin1String("MWS"))
        return t(63, 10) + sp + r.Bauteil + sp + r.Text;
    if (lk == QLatin1String("UG")) {
        QString d = t(267, 10) + sp + r.Bauteil + sp + r.Text;
        if (r.Winkel > 0)
            d += sp + supports_degrees(r.Winkel);
        // An MXX of "=" means the part's own size: the designation without its first three
        // characters, so "XYZ41" gives "41". Anything else in MXX is printed as it stands.
        return d + sp + (r.MXX == QLatin1String("=") ? r.Bauteil.mid(3) : r.MXX);
    }
    return QString();
}

bool supports_kind_listed(const QString& lk)
{
    // Has to hold the same kinds as supports_designation. A kind missing here is skipped without a
    // line; one missing there would be listed with an empty name.
    static const QStringList kinds = {
        QStringLiteral("WK"), QStringLiteral("SMD"), QStringLiteral("LL"),  QStringLiteral("FL"),
        QStringLiteral("FF"), QStringLiteral("AK"),  QStringLiteral("SK"),  QStringLiteral("ST"),
        QStringLiteral("WBD"), QStringLiteral("TXWBD"), QStringLiteral("GW"), QStringLiteral("UG"),
        QStringLiteral("FDS"), QStringLiteral("MWS")};
    return kinds.contains(lk);
}

}  // namespace

void build_support_list(const std::vector<SupportListRow>& rows, const SupportListInput& in, QStringList& out)
{
    const RowListText& t = in.text;
    // A row gives its own line first, then possibly one for the second part held in Bauteil2, then
    // possibly one for the second fixing point of a square bracket.
    for (const SupportListRow& r : rows) {
        const QString& lk = r.LK;
        if (!supports_kind_listed(lk))
            continue;
        const bool fds = lk == QLatin1String("FDS");
        const bool mws = lk == QLatin1String("MWS");
        // Bauteil2 describes a second part only for these two kinds; when it is empty the row
        // stands for one part.
        const bool twin = (fds || mws) && !r.Bauteil2.isEmpty();
        QString designation = supports_designation(r, t);
        double x = r.X;
        if (lk == QLatin1String("WK")) {
            // Wall brackets take their position from X1, the other kinds from X.
            x = r.X1;
            if (r.D == QLatin1String("1"))
                designation += QStringLiteral(" D");
        }
        // DB1 is the usual value. GW takes Y1 instead, and WK does so only while a fire case is
        // loaded.
        QString dy = supports_f2(r.DB1);
        if (lk == QLatin1String("GW") || (lk == QLatin1String("WK") && in.fireCaseLoaded))
            dy = supports_f2(r.Y1);
        else if (lk == QLatin1String("AK"))
            dy = supports_f2(0);  // a cantilever bracket does not deflect here; shown as the row's other numbers
        // Two parts share the load. X3 is halved for both kinds, Fx only for FDS: Fx = 4 and X3 =
        // 10 give 2 and 5 on each FDS line, but 4 and 5 on each MWS line.
        double a = r.Fx, b = r.X3;
        if (twin) {
            b = r.X3 / 2;
            if (fds)
                a = r.Fx / 2;
        }
        // With k = 0 the line shows dy and then a before b; for any other k dy stays empty and the
        // two forces change places.
        const bool wall = in.k == 0;
        out << row_list_line({designation, supports_f0(x), supports_f0(r.Y), wall ? dy : QString(),
                              supports_f2(wall ? a : b), supports_f2(wall ? b : a), supports_f2(r.MO1)});
        if (twin && fds) {
            // Bauteil2 is a record of fields. For FDS, field 0 is the designation, 4 the angle and
            // 14 the y position; for MWS below, the y position is field 2.
            const QString f = t(367, 0) + extract_field(r.Bauteil2, 0) + QLatin1Char(' ') + r.Text + QLatin1Char(' ')
                              + extract_field(r.Bauteil2, 4) + QStringLiteral("°");
            out << row_list_line({f, supports_f0(x), extract_field(r.Bauteil2, 14), supports_f2(r.DB1), supports_f2(a),
                                  supports_f2(b), supports_f2(r.MO1)});
        } else if (twin && mws) {
            const QString f = t(63, 0) + QLatin1Char(' ') + extract_field(r.Bauteil2, 0) + QLatin1Char(' ') + r.Text;
            out << row_list_line({f, supports_f0(x), extract_field(r.Bauteil2, 2), supports_f2(r.DB1), supports_f2(a),
                                  supports_f2(b), supports_f2(r.MO1)});
        }
        const int offset = row_list_square_bracket_offset(r.Bauteil);
        // The second fixing point is listed only with the fire case off. Its offset runs along x:
        // with X1 = 1000 and "WK 150/150" (offset 100) it lies at 1100 for directions 0 and 2 and
        // at 900 for 1 and 3. Any other direction leaves it at X1.
        if (offset > 0 && !in.fireCaseOn) {
            double x2 = r.X1;
            if (r.Richtung == 0 || r.Richtung == 2)
                x2 = r.X1 + offset;
            else if (r.Richtung == 1 || r.Richtung == 3)
                x2 = r.X1 - offset;
            out << row_list_line({designation, supports_f0(x2), supports_f0(r.Y), QString(), supports_f2(0),
                                  supports_f2(r.C3), supports_f2(r.MO2 / 1000)});
        }
    }
    if (!out.isEmpty())
        out << row_list_spacer() << row_list_spacer();
}

void build_fixing_load_list(int gridRows, const RowListCell& cell, const RowListText& text, QStringList& out)
{
    // Starts at row 2; grid columns 6 and 7 are not taken over. Two empty fields bring the line to
    // the ten of the spacer.
    for (int r = 2; r < gridRows; ++r) {
        QString designation = cell(0, r);
        // Only the start of the cell is compared but the whole cell is replaced, so "Loslager 2"
        // becomes text 162 without the 2. The texts are those the support list uses for FL and LL.
        if (designation.left(9) == QLatin1String("Festlager"))
            designation = text(88, 10);
        else if (designation.left(8) == QLatin1String("Loslager"))
            designation = text(162, 10);
        out << row_list_line({designation, cell(1, r), cell(2, r), cell(3, r), cell(4, r), cell(5, r), cell(8, r),
                              cell(9, r), QString(), QString()});
    }
    if (!out.isEmpty())
        out << row_list_spacer() << row_list_spacer();
}
