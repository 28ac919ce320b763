-- Shared by the board's load scripts: the seeded names and tokens, a slice per thread, and
-- a summary line that counts every reply that was not the expected status.
local common = {}

local threads = {}
local counter = 0

function common.setup(thread)
  thread:set("id", counter)
  counter = counter + 1
  table.insert(threads, thread)
end

function common.load(path, id, slices)
  local names, tokens, scores = {}, {}, {}
  local i = 0
  for line in io.lines(path) do
    if i % slices == id then
      local name, token, score = line:match("^(%S+) (%S+) (%d+)$")
      names[#names + 1] = name
      tokens[#tokens + 1] = token
      scores[#scores + 1] = tonumber(score)
    end
    i = i + 1
  end
  return names, tokens, scores
end

function common.count(status, expected)
  if status ~= expected then
    unexpected = (unexpected or 0) + 1
  end
end

function common.done(summary, latency, label)
  local wrong = 0
  for _, thread in ipairs(threads) do
    wrong = wrong + (thread:get("unexpected") or 0)
  end
  local seconds = summary.duration / 1e6
  io.write(string.format("RESULT %s requests=%d per_second=%.0f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f unexpected=%d errors=%d\n",
    label, summary.requests, summary.requests / seconds, latency:percentile(50) / 1000,
    latency:percentile(99) / 1000, latency.max / 1000, wrong,
    summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout))
end

return common
