#pragma once
// Random choices the screens make (recommended games, search suggestions), with the source of
// randomness handed in so that a test can script it.

#include <QList>
#include <QtGlobal>
#include <functional>

namespace random_util {

// A whole number drawn uniformly from 0 to bound - 1 (bound is at least 1).
using RandomSource = std::function<quint32(quint32 bound)>;

// The process's generator (QRandomGenerator::global()).
RandomSource systemSource();

// min(k, n) different positions out of 0 .. n - 1, each set of positions equally likely, in the
// order they were drawn; empty when n or k is 0 or less. Every position can be drawn, the last
// one included. A source answering past its bound is taken modulo the bound.
QList<int> pickDistinct(int n, int k, const RandomSource& random);

}  // namespace random_util
