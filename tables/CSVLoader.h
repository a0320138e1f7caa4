#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Cuts a table text into its header (the column names) and its data rows of cells. Quotes mean nothing and
// nothing is trimmed: a cell is exactly the text between two separators. Rows keep the cells they have;
// nothing pads or truncates them.
class CSVLoader {
public:
    enum class SplitOptions { None, RemoveEmptyEntries };

    using Row = std::span<const std::string_view>;

    // Comma-separated, empty cells kept: the form every table uses. Nothing for an empty text.
    static std::unique_ptr<CSVLoader> CreateCsvText(std::string_view csvText);
    // The same, separated by tab characters.
    static std::unique_ptr<CSVLoader> CreateCsvTextTAB(std::string_view csvText);
    // Cells end at any of `separator` (the earliest match, the first listed on a tie; empty ones are
    // ignored); RemoveEmptyEntries drops empty cells. Nothing for an empty text.
    static std::unique_ptr<CSVLoader> CreateCsvText(std::string_view csvText,
                                                    const std::vector<std::string>& separator,
                                                    SplitOptions options);

    const std::vector<std::string_view>& ColumnNames() const { return _columnNames; }
    const std::vector<Row>& Data() const { return _rowTexts; }

    // Cells point into the loader's own text, so a loader stays where it was made.
    CSVLoader(const CSVLoader&) = delete;
    CSVLoader& operator=(const CSVLoader&) = delete;

private:
    explicit CSVLoader(std::string text) : _text(std::move(text)) {}
    void Cut(const std::vector<std::string>& separator, SplitOptions options);

    std::string _text;
    std::vector<std::string_view> _columnNames;
    // Every data cell, row after row; _rowTexts cuts it into rows. One array instead of one per row keeps a
    // large table to a few allocations.
    std::vector<std::string_view> _cells;
    std::vector<Row> _rowTexts;
};
