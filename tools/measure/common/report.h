// SPDX-License-Identifier: GPL-3.0-or-later
// Figures as the documents show them: medians, fixed-point numbers and
// Markdown tables.
#pragma once

#include <string>
#include <vector>

namespace measure {

double median(std::vector<double> values);
std::string fixed(double value, int decimals);

class Table {
  public:
    explicit Table(std::vector<std::string> headers) : headers_(std::move(headers)) {}
    void add(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
    size_t size() const { return rows_.size(); }
    std::string markdown() const;

  private:
    std::vector<std::string> headers_;
    std::vector<std::vector<std::string>> rows_;
};

// A file's bytes, empty when it cannot be read.
std::vector<unsigned char> fileBytes(const std::string& path);
bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes);

} // namespace measure
