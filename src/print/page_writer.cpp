/*
 * Turns section content into positioned texts on pages, measured in points from the top, with
 * across as a fraction of the width. BeginSection closes any open page and starts one with the
 * header and section title. Line places cells at y_ and breaks to a new page near the footer.
 * TakePages closes the last page and hands the pages over.
 */
#include "print/page_writer.h"

#include <algorithm>

namespace krv {

namespace {

constexpr double kTitlePointSize = 25;
constexpr double kLineSpacing = 1.3; // pitch of a line as a multiple of its font size
constexpr double kClosestSpacing = 1.0;
constexpr double kTitleTop = 0.02;   // of the height
constexpr double kFooterTop = 0.97;  // of the height
constexpr double kDateAcross = 0.75; // of the width
constexpr double kLabelAcross = 0.08;
constexpr double kValueAcross = 0.25;
constexpr double kSectionTitleAcross = 0.05;

} // namespace

PageWriter::PageWriter(PageGeometry geometry, PageHeader header)
    : geometry_(geometry)
    , header_(std::move(header))
    , pitch_(kBodyPointSize * kLineSpacing) {}

void PageWriter::Put(double across, double top, const QString& text, double size, bool bold,
                     bool centred) {
    pages_.back().texts.push_back({across, top, text, size, bold, centred});
}

double PageWriter::FooterTop() const {
    return geometry_.height * kFooterTop;
}

double PageWriter::BodyLimit() const {
    // Body lines stop half a line above the footer. With a height of 800, the footer sits at 776
    // and the limit at 769.5.
    return FooterTop() - kBodyPointSize * kLineSpacing * 0.5;
}

void PageWriter::StartPage() {
    pages_.emplace_back();
    pageOpen_ = true;
    const double line = kBodyPointSize * kLineSpacing;
    // With a height of 800, the title is at 16 and the date at 56. The three rows fall at 69, 82
    // and 95, the section title at 111.9, and the body starts at 127.5.
    double y = geometry_.height * kTitleTop;
    Put(0, y, header_.title, kTitlePointSize, true, true);
    y += kTitlePointSize * 1.6; // room for the tall glyphs of a CJK font
    Put(kDateAcross, y, header_.printedAt, kBodyPointSize, false);
    const std::pair<const QString&, const QString&> rows[] = {
        {header_.modelLabel, header_.model},
        {header_.frequencyLabel, header_.band},
        {header_.fileNameLabel, header_.fileName},
    };
    for (const auto& [label, value] : rows) {
        y += line;
        Put(kLabelAcross, y, label, kBodyPointSize, false);
        Put(kValueAcross, y, value, kBodyPointSize, false);
    }
    y += line * 1.3;
    Put(kSectionTitleAcross, y, sectionTitle_, kBodyPointSize, true);
    y += line * 1.2;
    bodyTop_ = y;
    y_ = y;
}

void PageWriter::EndPage() {
    if (!pageOpen_)
        return;
    // The number is the count of pages made so far, so numbering runs on across sections.
    Put(0, FooterTop(), QString("- %1 -").arg(pages_.size()), kBodyPointSize, false, true);
    pageOpen_ = false;
}

void PageWriter::BeginSection(const QString& title) {
    EndPage();
    sectionTitle_ = title;
    // Reset because FitLines may have narrowed the pitch for the previous section.
    pitch_ = kBodyPointSize * kLineSpacing;
    StartPage();
}

void PageWriter::EndSection() {
    EndPage();
}

void PageWriter::NewPage() {
    EndPage();
    StartPage();
}

void PageWriter::Line(std::initializer_list<LineCell> cells, bool bold) {
    Line(std::vector<LineCell>(cells), bold);
}

void PageWriter::Line(const std::vector<LineCell>& cells, bool bold) {
    if (!pageOpen_)
        StartPage();
    // A line is never moved off a page whose body is still empty, so a line that cannot fit does
    // not start new pages without end.
    if (y_ + kBodyPointSize > BodyLimit() + 0.5 && y_ > bodyTop_) // 0.5: rounding of FitLines
        NewPage();
    for (const LineCell& cell : cells)
        Put(cell.across, y_, cell.text, kBodyPointSize, bold);
    y_ += pitch_;
}

void PageWriter::Gap(double lines) {
    y_ += pitch_ * lines;
}

void PageWriter::FitLines(double lines) {
    // The last line needs only its own height.
    const double room = BodyLimit() - bodyTop_ - kBodyPointSize;
    // Call after BeginSection, since the room is measured from this page's bodyTop_. With a height
    // of 800 the room is 632. For 60 lines, 632/59 gives about 10.7; for 40 lines, 16.2 is held
    // down to the current 13. The pitch never grows and never drops below 10.
    pitch_ = std::clamp(room / std::max(lines - 1, 1.0), kBodyPointSize * kClosestSpacing, pitch_);
}

std::vector<PrintedPage> PageWriter::TakePages() {
    EndPage();
    return std::move(pages_);
}

} // namespace krv
