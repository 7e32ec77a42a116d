#pragma once

namespace ql {

template <class T1, class T2>
struct KXPair {
    T1 Value1{};
    T2 Value2{};

    void Initialize() { *this = {}; }
};

struct KXInt2 {
    KXPair<int, int> pData;

    int Value1() const { return pData.Value1; }
    int Value2() const { return pData.Value2; }
    void Initialize() { pData.Initialize(); }
};

/// A number of seconds, as hours, minutes and seconds.
struct KXTime_HMS {
    explicit KXTime_HMS(int seconds) : m_Hour(seconds / 3600), m_Min(seconds % 3600 / 60), m_Sec(seconds % 60) {}

    int m_Hour, m_Min, m_Sec;
};

}  // namespace ql
