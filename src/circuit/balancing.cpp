#include "circuit/balancing.h"

#include <algorithm>
#include <cmath>

#include "circuit/valves.h"
#include "models/circulators.h"
#include "models/tubing.h"

namespace vireloft::circuit {
namespace {

using models::HeadLoss;
using models::PressureHead;
using models::ResistanceExponent;

constexpr int Halvings = 200;
constexpr double HeadTolerance = 1e-10;  // ft
constexpr double FlowTolerance = 1e-10;  // gpm
constexpr double SettingSlack = 1e-6;    // ft/gpm^1.75: a setting this far below 0 is 0

int branchesInUse(const CircuitState& state) {
  return std::clamp<int>(state.numberOfBranches, 0, MaximumBranches);
}

// The circulator's curve in double precision.
double pumpHead(const CircuitInputs& inputs, double flow) {
  const models::Circulator& c = models::Circulators.at(inputs.circulatorIndex);
  return c.c0 + c.c1 * flow + c.c2 * flow * flow;
}

// Decreasing `g` on [lower, upper]: the point where it changes sign, by halving.
template <typename G>
double root(double lower, double upper, double tolerance, G g) {
  for (int k = 0; k < Halvings && upper - lower > tolerance; ++k) {
    const double middle = (lower + upper) / 2.0;
    if (g(middle) > 0.0) {
      lower = middle;
    } else {
      upper = middle;
    }
  }
  return (lower + upper) / 2.0;
}

// The head across D and E (ft) when the network takes `networkFlow` gpm: the circulator's head
// at the system flow less the common piping's loss; with the bypass valve on and the network's
// pressure above its threshold, the valve passes (p − t) / k too.
double networkHead(const CircuitState& state, const CircuitInputs& inputs, double rho,
                   double networkFlow) {
  const double rc = CommonResistance(state);
  const double closed = pumpHead(inputs, networkFlow) - HeadLoss(rc, networkFlow);
  if (!state.bypassOn) return closed;
  const double t = inputs.threshold;
  const double opening = PressureHead(t, rho);
  if (closed <= opening) return closed;
  const double k = BypassValves.at(inputs.bypassIndex).slope;
  return root(opening, closed, HeadTolerance, [&](double head) {
    const double bypass = (rho / models::PsfPerPsi * head - t) / k;
    const double system = networkFlow + bypass;
    return pumpHead(inputs, system) - HeadLoss(rc, system) - head;
  });
}

// The head each branch that is on has across it, marching out from D and E with the branches
// taking `flows`, when the network has `head` across it.
std::array<double, MaximumBranches> takeOffHeads(const CircuitState& state, double head,
                                                 const TargetFlows& flows) {
  std::array<double, MaximumBranches> heads{};
  const int branches = branchesInUse(state);
  double remaining = 0.0;
  for (int i = 0; i < branches; ++i)
    if (state.branchOn[i]) remaining += flows[i];
  double header = 0.0;  // the header segments since the last take-off
  for (int i = 0; i < branches; ++i) {
    if (state.headerDefined) header += state.headerResistance[i];
    if (!state.branchOn[i]) continue;
    head -= HeadLoss(header, remaining);
    heads[i] = head;
    remaining = std::max(0.0, remaining - flows[i]);
    header = 0.0;
  }
  return heads;
}

double networkFlowOf(const CircuitState& state, const TargetFlows& flows) {
  double total = 0.0;
  for (int i = 0; i < branchesInUse(state); ++i)
    if (state.branchOn[i]) total += flows[i];
  return total;
}

// The flow branch `i` gets with its valve at `valve` while the others keep their targets.
double flowWithValve(const CircuitState& state, const CircuitInputs& inputs, double rho,
                     TargetFlows flows, int i, double valve) {
  const double piping = state.branchSegments[i].piping.resistance + valve;
  const auto excess = [&](double f) {
    flows[i] = f;
    const double head = networkHead(state, inputs, rho, networkFlowOf(state, flows));
    return takeOffHeads(state, head, flows)[i] - HeadLoss(piping, f);
  };
  const double upper = 1.2 * models::Circulators.at(inputs.circulatorIndex).zeroHeadFlow;
  if (excess(0.0) <= 0.0) return 0.0;
  if (excess(upper) > 0.0) return upper;
  return root(0.0, upper, FlowTolerance, excess);
}

}  // namespace

bool CanBalance(const CircuitState& state) {
  if (!state.valvesShown) return false;
  for (int i = 0; i < branchesInUse(state); ++i)
    if (state.branchOn[i]) return true;
  return false;
}

Balance BalanceToFlows(const CircuitState& state, const CircuitInputs& inputs,
                       const TargetFlows& targets) {
  Balance balance;
  const int branches = branchesInUse(state);
  for (int i = 0; i < branches; ++i)
    if (state.branchOn[i] && state.branchSegments[i].useResistanceInput)
      balance.unreachable.push_back(
          {i, UnreachableTarget::Reason::Typed, targets[i], state.branchFlow[i]});
  if (!balance.unreachable.empty() || !CanBalance(state)) return balance;

  const double rho = CircuitDensity(inputs);
  balance.networkHead = networkHead(state, inputs, rho, networkFlowOf(state, targets));
  const std::array<double, MaximumBranches> heads =
      takeOffHeads(state, balance.networkHead, targets);
  for (int i = 0; i < branches; ++i) {
    if (!state.branchOn[i]) continue;
    const double piping = state.branchSegments[i].piping.resistance;
    double valve = heads[i] / std::pow(targets[i], ResistanceExponent) - piping;
    if (valve < -SettingSlack) {
      balance.unreachable.push_back({i, UnreachableTarget::Reason::TooHigh, targets[i],
                                     flowWithValve(state, inputs, rho, targets, i, 0.0)});
      continue;
    }
    if (valve > MaximumValveResistance + SettingSlack) {
      balance.unreachable.push_back(
          {i, UnreachableTarget::Reason::TooLow, targets[i],
           flowWithValve(state, inputs, rho, targets, i, MaximumValveResistance)});
      continue;
    }
    valve = std::clamp(valve, 0.0, MaximumValveResistance);
    balance.valveResistance[i] = valve;
    if (balance.mostOpen < 0 || valve < balance.valveResistance[balance.mostOpen])
      balance.mostOpen = i;
  }
  balance.found = balance.unreachable.empty();
  if (balance.found) {
    const int open = balance.mostOpen;
    balance.spareHead = HeadLoss(balance.valveResistance[open], targets[open]);
  } else {
    balance.mostOpen = -1;
  }
  return balance;
}

void ApplyBalance(CircuitState& state, const Balance& balance) {
  if (!balance.found) return;
  for (int i = 0; i < branchesInUse(state); ++i)
    if (state.branchOn[i]) SetExactValveResistance(state, i, balance.valveResistance[i]);
}

}  // namespace vireloft::circuit
