#pragma once
// A row's position within its transaction (0 for the first); a later row refers to it by this index
// and the server links the two.
namespace ZevCommon {

class DatapileIdRef {
public:
    explicit DatapileIdRef(int idx) : idx(idx) {}
    int getIdRef() const { return idx; }

private:
    int idx;
};

} // namespace ZevCommon
