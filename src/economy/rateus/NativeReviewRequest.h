#pragma once

/// The hook for a store's own review dialog. The desktop has no store, so it asks nothing.
namespace NativeReviewRequest {

inline void RequestReview() {}

} // namespace NativeReviewRequest
