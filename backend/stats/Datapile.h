#pragma once
// Analytics piles kept in stored preferences ("stats.datapile.<id>", ids from 1 without gaps) until a
// post of all of them to homeUrl + "/event/track" (one form field "data": a JSON array of the pile
// texts in id order) is answered with a 2xx status. Only then are the sent piles deleted, and piles
// added during the post are renumbered to follow on from 1; any other outcome keeps every pile and
// warns "Event Data sending failed: <error>". A send while one is posting does nothing.
// Make it with std::make_shared (transactions refer back to it). A send in flight holds it only weakly:
// once its owner lets it go, the answer changes nothing and the piles stay for the next run.
#include <memory>
#include <string>

#include "backend/stats/DatapileTransaction.h"
#include "backend/stats/IDatapile.h"

namespace ZevCommon {

class Datapile : public IDatapile, public std::enable_shared_from_this<Datapile> {
public:
    // nextId: the smallest id from 1 upward whose key is not stored.
    explicit Datapile(std::string homeUrl);

    std::shared_ptr<DatapileTransaction> transaction() override;
    // Stores the pile under nextId and saves stored preferences; nextId grows only once that worked.
    // A store failure is logged as an error and leaves nothing stored.
    void add(const std::string& rows) override;
    Engine::Task<> send() override;

    int generateId() { return nextId++; }
    void resetId() { nextId = 1; }
    int peekNextId() const { return nextId; }
    const std::string& homeUrl() const { return homeUrl_; }
    bool isPosting() const { return posting_; }

private:
    static Engine::Task<> Post(std::weak_ptr<Datapile> self, std::string url, std::string data, int count);
    void Sent(int count);

    int nextId = 1;
    std::string homeUrl_;
    bool posting_ = false;
};

} // namespace ZevCommon
