#pragma once
// Rules of the drawing page, the fire-protection guide pages and the
// deflection sentence of the statics report that need no window.
#include <QString>

#include <vector>

// One page of the fire-protection guide: chapter c, page p ("2.3").
struct GuidePage {
    const char* variable;  // the report variable that answers its picture
    int chapter;
    int page;
};
// The eleven pages in the order of the guide's chapter selection.
const std::vector<GuidePage>& guide_pages();

// Language of the guide pages printed for a print country (0 to 17): the
// pages exist in DE, EN, FR, CZ, ES and PL. Germany, Hungary, the
// Netherlands (and 9, which no flag sets) print German; France, the Czech
// Republic, Spain and Poland their own; every other country English,
// Slovakia (16) and Slovenia (17) too. Empty for an index outside 0 to 17.
QString guide_page_language(int printCountry);
// The shipped page "BSLF_<c>_<p>_<LL>.bslf" (PNG data).
QString guide_page_file_name(const GuidePage& page, const QString& language);
// The copy the report shows, "bslf_<c>_<p>.png".
QString guide_page_copy_name(const GuidePage& page);

// The beam designation of the drawing heading: a designation that begins
// with the German word "Profil" or "Sonderträger" gets that word in the
// print language (profileWord, specialWord); the rest stays as written.
QString drawing_designation(QString designation, const QString& profileWord, const QString& specialWord);

// What follows the deflection relation in the sentence on the maximum
// deflection. Other print countries: " " + the workbench's memo text.
// Norway: the memo's part from its first "[" behind " inna avsnitt ", or,
// without a bracket, " " + the Norwegian "relative to the total length".
QString deflection_sentence_tail(const QString& memoText, bool norway, const QString& totalLengthText);
