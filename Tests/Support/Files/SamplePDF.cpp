#include "Tests/Support/Files/SamplePDF.h"

#include <cstdio>

std::string samplePDF(const std::vector<std::string>& pageContents) {
  return samplePDF(pageContents, 612, 792);
}

std::string samplePDF(const std::vector<std::string>& pageContents, double width, double height) {
  char mediaBox[64];
  std::snprintf(mediaBox, sizeof mediaBox, "[0 0 %g %g]", width, height);
  // Objects 1 to 3 are the catalog, the page tree and the font; each page
  // is followed by its content stream.
  const std::size_t firstPage = 4;
  std::string kids;
  for (std::size_t i = 0; i < pageContents.size(); ++i) {
    kids += std::to_string(firstPage + 2 * i) + " 0 R ";
  }
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageContents.size()) + " >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >>"};
  for (std::size_t i = 0; i < pageContents.size(); ++i) {
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox " + std::string(mediaBox) +
                      " /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                      std::to_string(firstPage + 2 * i + 1) + " 0 R >>");
    objects.push_back("<< /Length " + std::to_string(pageContents[i].size()) + " >>\nstream\n" +
                      pageContents[i] + "\nendstream");
  }
  std::string body = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(body.size());
    body += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = body.size();
  body += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    char line[32];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    body += line;
  }
  body += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
          " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return body;
}
