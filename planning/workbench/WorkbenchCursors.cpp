/*
 * Keeps a fixed table of cursor numbers, names and signs, and paints the picture for one entry at
 * a time. The table is built on the first call and then handed out by reference. The painting
 * function reads only the sign, so a caller has to look at the drawn flag first: an entry without
 * a sign would come out as a bare cross.
 */
#include "WorkbenchCursors.h"

#include <QPainter>
#include <QPixmap>

const std::vector<WorkbenchCursor>& workbench_cursors()
{
    // The numbers have gaps (49, 52 to 60, 72 to 76), so find an entry by its number, not its
    // position: index 9 holds cursor 50.
    static const std::vector<WorkbenchCursor> table = {
        {40, "IDC_CURSOR2", "LL", true},      {41, "IDC_CURSOR21", "LL|", true},
        {42, "IDC_CURSOR22", "LL|", true},    {43, "IDC_CURSOR_LL3", "LL", true},
        {44, "IDC_CURSOR1", "FL", true},      {45, "IDC_CURSOR11", "FL|", true},
        {46, "IDC_CURSOR12", "FL|", true},    {47, "IDC_CURSOR13", "FL", true},
        {48, "IDC_CURSOR3", "", false},       {50, "IDC_CURSOR5", "q", true},
        {51, "IDC_CURSOR7", "", false},       {61, "IDC_CURSOR_AK1", "AK1", true},
        {62, "IDC_CURSOR_AK2", "AK2", true},  {63, "IDC_CURSOR_AK3", "AK3", true},
        {64, "IDC_CURSOR_AK4", "AK4", true},  {65, "cr_profilhalter", "PH", true},
        {66, "cr_Bolzenanker", "BA", true},   {67, "cr_kraft_unten", "F\u2193", true},
        {68, "cr_kraft_oben", "F\u2191", true}, {69, "cr_kraft_links", "F\u2190", true},
        {70, "IDC_CURSORM", "M", true},       {71, "cr_kraft_rechts", "F\u2192", true},
        {77, "IDC_CURSOT", "ST", true},       {78, "IDC_CURSKAN", "K", true},
        {79, "IDC_CUR1025", "I", true},       {80, "IDC_CUR1026", "U", true},
        {81, "IDC_CURKRW", "H", true},        {82, "IDC_CURSORZEL", "T", true},
        {83, "IDC_CURFDG", "FS", true},       {84, "IDC_CURMWS01", "MW1", true},
        {85, "IDC_CURMWS02", "MW2", true},    {86, "IDC_CURMWS03", "MW3", true},
        {87, "IDC_CURMWS04", "MW4", true},
    };
    return table;
}

// A cross with its hot spot in the centre and the element's short sign at
// the lower right, so the user sees what the next click places.
QCursor make_workbench_cursor(const WorkbenchCursor& c)
{
    QPixmap pm(32, 32);
    // A new pixmap has undefined content, so it is cleared before anything is painted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(16, 2, 16, 30);
    p.drawLine(2, 16, 30, 16);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::darkBlue);
    // The box starts just right of and below the cross lines at 16 and ends at the picture's edge.
    p.drawText(QRect(17, 18, 15, 14), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(c.glyph));
    // The painter has to let go of the pixmap before the cursor takes it.
    p.end();
    return QCursor(pm, 16, 16);
}
