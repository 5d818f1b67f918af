#pragma once
// A portal's state outside its rows, made from the rows.
//
// Besides the element table a portal is held in windows: the portal
// window's span, post height and level heights, the workbench's post series
// and level boxes, the statics' level flags and the results page's member
// and part labels. The statics, the header, the drawings and every report
// page read them. Opening a file makes them from the rows; after a change
// window, an undo, a restore or New they are made the same way, so that the
// construction on screen answers as the same construction opened.

// Makes that state from the portal member rows of the element table
// (TP_V1, TP_E1 .. TP_E3). Without a level 1 row nothing is touched. The
// portal window stays shown or hidden as it was; the table's cursor stays
// on its row.
void portal_state_from_rows();
