#pragma once

#include <string>
#include <vector>

// The bytes of a small PDF file of US Letter pages (612 by 792 points), one
// page for each content stream given (PDF drawing operators, e.g.
// "1 0 0 rg 0 0 612 792 re f" for a red page). The pages may set text in
// /F1, Helvetica Bold. For the tests and the sample screens.
std::string samplePDF(const std::vector<std::string>& pageContents);
// The same with pages of `width` by `height` points.
std::string samplePDF(const std::vector<std::string>& pageContents, double width, double height);
