#pragma once
// One bond's entry in the bond list. What the board needs of it now: re-applying every active bond
// after a plant reaches the field. Entries, and the effects they apply, arrive with the bond panel;
// until then there are none, and the call only counts that it was made.
namespace fr {

class BondItemUI {
 public:
  static void ReapplyAllBonds() { ++reapplications_; }
  static int reapplications() { return reapplications_; }

 private:
  static inline int reapplications_ = 0;
};

}  // namespace fr
