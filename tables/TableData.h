#pragma once

// The base of every table record: the key it is found by (itself the loadable column "key") and the
// record's set-up and tear-down steps.
template <typename TKey>
class TableData {
public:
    TKey key{};

    virtual ~TableData() = default;

    virtual void Dispose() { DeInit(); }
    // Completes the record once all its columns are loaded; runs once per loaded record.
    virtual void Init() {}
    virtual void DeInit() {}

    bool Equals(const TKey& other) const { return key == other; }

protected:
    TableData() = default;
    TableData(const TableData&) = default;
    TableData& operator=(const TableData&) = default;
};
