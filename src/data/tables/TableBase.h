#pragma once

#include <algorithm>

#include "data/records/TableReader.h"
#include "platform/scene/Component.h"

namespace ql {

/// The holder of the nine tables, which read their texts when it is first asked for.
class TableBase : public Component {
public:
    static Ref<TableBase> Instance();

private:
    static inline Ref<TableBase> _instance;
};

/// A table whose rows come from a JSON text in assets/tables.
class TableBase_Json : public Component {
public:
    void Describe(Members& members) override;

    static bool KeyCheck(const nlohmann::ordered_json& row, std::string_view key, std::string_view fileName) {
        return CheckColumn(row, key, fileName);
    }

protected:
    TableText Text() const;

private:
    std::string m_json;
};

/// Gives a table its `Instance`, and has it `Load` when it is created.
template <class T>
class Table : public TableBase_Json {
public:
    static Ref<T> Instance() { return instance_; }

private:
    virtual void Load() = 0;
    void OnCreated() override {
        instance_ = static_cast<T*>(this);
        Load();
    }

    static inline Ref<T> instance_;
};

/// The first row whose field has that value, or null.
template <class Row, class Field, class Value>
Row* FindRow(std::vector<Row>& rows, Field Row::*field, const Value& value) {
    const auto row = std::ranges::find(rows, value, field);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace ql
