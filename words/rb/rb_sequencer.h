// CRBSequencer: the rhyming road's action lists. Every timed sequence (a
// turn, a slide, the game end, the explanations) is a list of one-purpose
// actions of the game, played one a frame: an action does its one thing and
// calls Next, or arms a wait (its current action becomes the wait, which
// calls Run once its condition holds). Entry 0 of a list stands for the
// start, so the first real action is entry 1.
//
// A sub-sequence between Save and Return repeats until a skip action ends
// it: the skip sets the do-not-return flag and jumps to the Return, which
// then goes on after it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

template <typename Owner>
class CRBSequencer {
 public:
  using Action = void (Owner::*)();

  CRBSequencer(Owner* owner, Action idle) : m_pOwner(owner), m_Idle(idle), m_Current(idle), m_Next(idle) {}

  // Idle time 0, both actions idle.
  void Reset() {
    m_nIdleTime = 0;
    m_Current = m_Next = m_Idle;
  }
  // Replaces the running list and goes to its first action.
  void StartList(std::vector<Action> actions) {
    m_List.clear();
    m_List.push_back(m_Idle);
    for (Action action : actions) m_List.push_back(action);
    m_nIndex = 0;
    m_bDoNotReturn = false;
    Reset();
    Next();
  }
  // The next entry; past the end both actions idle and the index 0.
  void Next() {
    ++m_nIndex;
    if (m_nIndex >= 0 && m_nIndex < Count()) {
      m_Next = m_Idle;
      m_Current = m_List[static_cast<std::size_t>(m_nIndex)];
      m_nIdleTime = 0;
      return;
    }
    m_nIndex = 0;
    m_Current = m_Next = m_Idle;
  }
  // The next action when one is set, else the list's next entry.
  void Run() {
    if (m_Next != m_Idle) {
      const Action next = std::exchange(m_Next, m_Idle);
      (m_pOwner->*next)();
      return;
    }
    Next();
  }
  // Stops the list: nothing runs until a new one starts.
  void End() {
    m_Current = m_Next = m_Idle;
    m_nIdleTime = 0;
    m_nIndex = Count() + 100;
  }
  void Save() {
    m_bDoNotReturn = false;
    m_nSavedIndex = m_nIndex;
    Next();
  }
  void Return() {
    if (!m_bDoNotReturn) m_nIndex = m_nSavedIndex;
    Next();
  }
  // Ends the sub-sequence: on to the next `returnAction` entry, which then
  // goes on after it.
  void SkipTo(Action returnAction) {
    m_bDoNotReturn = true;
    for (int index = m_nIndex + 1; index < Count(); ++index) {
      if (m_List[static_cast<std::size_t>(index)] == returnAction) {
        m_nIndex = index - 1;
        break;
      }
    }
    Next();
  }
  // An action waits: it becomes the current one, and Run goes on after it.
  void Wait(Action wait) {
    m_Current = wait;
    m_Next = m_Idle;
  }
  void SetCurrent(Action action) { m_Current = action; }
  void SetNext(Action action) { m_Next = action; }
  // Runs the current action once (one frame).
  void Step() { (m_pOwner->*m_Current)(); }
  void AddIdleTime(uint32_t ms) { m_nIdleTime += ms; }
  void ClearIdleTime() { m_nIdleTime = 0; }

  uint32_t IdleTime() const { return m_nIdleTime; }
  int Index() const { return m_nIndex; }
  int Count() const { return static_cast<int>(m_List.size()); }
  Action Current() const { return m_Current; }
  Action NextAction() const { return m_Next; }
  bool IsIdle() const { return m_Current == m_Idle; }

 private:
  Owner* m_pOwner;
  Action m_Idle;
  Action m_Current;
  Action m_Next;
  std::vector<Action> m_List;
  int m_nIndex = 0;
  int m_nSavedIndex = 0;
  bool m_bDoNotReturn = false;
  uint32_t m_nIdleTime = 0;
};
