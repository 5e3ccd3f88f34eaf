#pragma once

#include "print/printed_page.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace krv {

// What the header of every page shows.
struct PageHeader {
    QString title;
    QString printedAt; // date, four blanks, time
    QString modelLabel, model;
    QString frequencyLabel, band;
    QString fileNameLabel, fileName;
};

// One text of a body line, across at a fraction of the width.
struct LineCell {
    double across;
    QString text;
};

// Lays out the sections page by page: the header on top of every page, the section's title,
// body lines at 10 points, the footer "- n -" at the bottom. A section starts on a new page; a
// body that does not fit on one page goes on over as many as it needs, each with the header and
// the section title again.
class PageWriter {
public:
    static constexpr double kBodyPointSize = 10;

    PageWriter(PageGeometry geometry, PageHeader header);

    void BeginSection(const QString& title);
    void EndSection();
    // Continues the section on a new page.
    void NewPage();

    // Places the line's cells at the next line's height, on a new page when it would reach the
    // footer.
    void Line(std::initializer_list<LineCell> cells, bool bold = false);
    void Line(const std::vector<LineCell>& cells, bool bold = false);
    void Gap(double lines);

    // A closer line pitch for a section that must fit `lines` lines on each page.
    void FitLines(double lines);

    std::vector<PrintedPage> TakePages();

private:
    void StartPage();
    void EndPage();
    void Put(double across, double top, const QString& text, double size, bool bold,
             bool centred = false);
    double FooterTop() const;
    double BodyLimit() const;

    PageGeometry geometry_;
    PageHeader header_;
    QString sectionTitle_;
    std::vector<PrintedPage> pages_;
    bool pageOpen_ = false;
    double y_ = 0;
    double bodyTop_ = 0;
    double pitch_;
};

} // namespace krv
