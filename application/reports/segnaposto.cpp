// (replaced by the report writers)
namespace sondrel::detail {
int segnapostoReport() { return 0; }
} // namespace sondrel::detail
