/// The configuration tables: each is read once from "data/cfg_<name>.json" into typed rows that all readers share.
///
///     struct SkinRow {
///         std::string name;
///         static SkinRow read(const JsonView& json) { return {.name = json.get<std::string>("name")}; }
///     };
///     struct cfg_skin : CfgMap<int, SkinRow> {
///         static constexpr std::string_view name = "skin";
///     };
///
///     loadCfg<cfg_skin>().at(2).name
#pragma once

#include "tool/json_view.h"

namespace moru {

/// A table that is a list of rows, numbered from 1 as on the wire.
template <class Row>
class CfgList {
public:
    static CfgList read(const JsonView& json) { return CfgList(json.as<std::vector<Row>>()); }

    /// For an index from outside: null when there is no such row.
    const Row* find(int index) const { return index >= 1 && index <= size() ? &_rows[index - 1] : nullptr; }
    /// For an index known to be good; throws std::out_of_range otherwise.
    const Row& at(int index) const { return _rows.at(static_cast<std::size_t>(index) - 1); }

    int size() const { return static_cast<int>(_rows.size()); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    explicit CfgList(std::vector<Row> rows) : _rows(std::move(rows)) {}

    std::vector<Row> _rows;
};

/// A table of rows by key, an int or a std::string. It iterates in key order.
template <class Key, class Row>
class CfgMap {
    using Rows = std::map<Key, Row, std::less<>>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    static CfgMap read(const JsonView& json) { return CfgMap(json.as<Rows>()); }

    /// For a key from outside: null when there is no such row.
    const Row* find(KeyView key) const
    {
        const auto row = _rows.find(key);
        return row == _rows.end() ? nullptr : &row->second;
    }
    /// For a key known to be good; throws std::out_of_range otherwise.
    const Row& at(KeyView key) const { return _rows.at(Key(key)); }

    int size() const { return static_cast<int>(_rows.size()); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    explicit CfgMap(Rows rows) : _rows(std::move(rows)) {}

    Rows _rows;
};

/// The table, read on the first request from any thread. A missing or malformed file throws DataError.
/// A table of another shape is any aggregate with a `name` and a static `read`.
template <class Table>
const Table& loadCfg()
{
    static const Table table{
        Table::read(JsonDocument::fromResource("data/cfg_" + std::string(Table::name) + ".json").root())};
    return table;
}

} // namespace moru
