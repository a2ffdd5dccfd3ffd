#pragma once
// Registers the workers of percentages, factoring out, sequences, clever
// calculation and estimating with the multi-topic window. (Their exact
// numbers are the program's shared fractions, which the differentiation
// topics' headers may not meet in one file.)
namespace cifrala {

void register_percentages_sequences_topics();

}  // namespace cifrala
