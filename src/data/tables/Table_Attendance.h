#pragma once

#include "data/tables/TableBase.h"

namespace ql {

/// The reward of each attendance day.
class Table_Attendance : public Table<Table_Attendance> {
public:
    std::vector<AttendanceData>& Get_AttendanceDatas() { return list_AttendanceData; }

    std::vector<AttendanceData> list_AttendanceData;

private:
    void Load() override { ReadTable(Text(), list_AttendanceData); }
};

}  // namespace ql
