#pragma once
// Text rules of the report's cover page, title block and footer: the
// project number part, the sender block split into letterhead and contact
// lines, the company line of the footer, the shortened project path and
// the basis of the design.
#include <QString>
#include <QStringList>

#include <functional>

// The project number trimmed, followed by one blank; empty when it is empty.
QString title_block_number_part(const QString& projectNumber);

// The sender block without its telephone, fax and e-mail lines: the lines
// that are not empty and contain none of "@", "Telefon", "Telefax".
QStringList title_block_letterhead_lines(const QStringList& senderLines);
// The telephone lines, then the fax lines, each without its first eight
// characters (the word and its separator, "Telefon:"), then the e-mail lines
// whole. A line holding both words is listed twice.
QStringList title_block_contact_lines(const QStringList& senderLines);
// The labels beside those lines, one for each, in the same order: a label
// whose number or address the sender block lacks is not printed.
QStringList title_block_contact_labels(const QStringList& senderLines, const QString& phone, const QString& fax,
                                       const QString& mail);

// The maker's company name, and the company line the reports print.
QString title_block_maker();
QString title_block_company_line();
// The company text that opens the footer: the maker's name and two blanks,
// or the name of the subsidiary whose name begins with the sender's first
// nine characters, with one blank.
QString title_block_footer_company(const QString& senderFirstNine);
// A project path of 101 characters or more: its first 15 characters,
// "  ...  " and its last 76 (98 in all); a shorter path stays whole.
QString title_block_footer_path(const QString& path);

// The basis of the design on the cover page. fireChoice is the caption of
// the fire-case choice ("FWD_30" ...), specialDesign the selected special
// fire design (0 sprinkler, 1 smoke extraction, 2 natural fire, -1 none);
// text(n) fetches text n of the store.
QString title_block_design_basis(bool fireCase, const QString& fireChoice, int specialDesign,
                                 const std::function<QString(int)>& text);
