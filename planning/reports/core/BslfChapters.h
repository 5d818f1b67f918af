#pragma once
// The eleven chapters of the fire-protection guide, in the order of the
// chapter selection and of the guide document: chapter and page number
// ("2.3"), the text-store number of the title and what follows the title
// (chapter 6 has two pages under one title).
#include <QString>

#include <array>

struct BslfChapter {
    int chapter;
    int page;
    int titleText;       // text-store number of the title
    const char* suffix;  // after the title: "", " (1)", " (2)"
};

constexpr int bslf_chapter_count = 11;
const std::array<BslfChapter, bslf_chapter_count>& bslf_chapters();

// "2.3"
QString bslf_chapter_number(const BslfChapter& c);
// "2.3 - " + title + suffix, as the chapter selection lists it.
QString bslf_chapter_label(const BslfChapter& c, const QString& title);
